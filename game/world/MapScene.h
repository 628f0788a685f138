#pragma once

#include <string>

#include "eng/Scene.h"
#include "eng/Touch.h"
#include "eng/skeleton/Armature.h"
#include "eng/texture/Texture.h"
#include "eng/ui/Menu.h"
#include "eng/ui/Slider.h"

namespace eng {
class Sprite;
}

// The map scene: one side-scrolling map with its background, its column
// pictures and the player's figure; the hub of play and the host of every
// pop-up. A new one is built for every map change.
class MapScene : public eng::Layer {
  public:
    // The pop-up host: null at start, the title layer from the first release
    // of the title's enter button, then the layer of the newest map scene.
    // Never cleared.
    static eng::Layer* Instance;
    // The map on screen.
    static int CurrentMapID;
    // Per person number: 1 = dead or absent (picture hidden, no menu).
    static int NpcDeadFlag[200];
    // x and tile code of the person picture last pressed.
    static int ItemPos;
    static int ItemPIC;
    // The exit history: {map, scroll, player x, facing} frames, oldest first.
    static int inStack[64];
    static int inStackPos;

    // Tag of the indoor door; the column pictures carry their column index.
    static constexpr int kDoorTag = -255;
    static constexpr int kNoExit = -1;
    // The ground line: columns stand on it, lowered by their offset.
    static constexpr int kGroundY = 270;
    static constexpr int kFacingLeft = 0;
    static constexpr int kFacingRight = 1;

    // The static members but the host back to their program-start values.
    static void Reset();

    // A complete map scene; the caller shows it.
    static eng::Ptr<eng::Scene> createScene(int map, int x, int facing, int scroll);
    static eng::Ptr<MapScene> create();
    bool init() override;

    void initMap(int map, int x, int facing, int scroll);
    void buildMapBackground();
    void buildMapSprites();
    void buildPlayer();
    // The per-frame layout by the scroll position.
    void updateMapSprites();
    // The walk step.
    void updatePlayer(float seconds);
    void update(float seconds) override;

    // Tag of the first column picture above column 0 whose extent holds x; 0 for none.
    int GetCurrentItemNO(int x) const;

    void initMapEvents();
    void initSpritesEvents();

    // Every map change, also from stories and map events. Scroll 0 enters
    // the map at its near end facing right, 1 at its far end facing left,
    // 2 or more where x, facing and scroll say (only the history gives
    // those); below 0 goes back along the exit history. A map without a
    // row, or a "back" with an empty history, changes nothing.
    void enterMap(int map, int x, int facing, int scroll);
    void backMap();
    // Release on the player's figure: stops the walk and, on a map travel
    // may start from, offers the list of towns.
    void showFlyList();
    // The travel list's report: travels to the town of that row (-1 none).
    void flyTo(int row);

    // Marks a person dead (or alive) and lets its picture on the host vanish.
    static void SetNpcDead(int person, int value, int tag);

    // The slider's events are addressed to the host; passed on unchanged.
    // Static, since the host may be the title layer, not a map scene.
    static void slideCallback(eng::ui::Slider* sender, eng::ui::SliderEventType type);

    // The map scene that hosts the pop-ups; null while the host is another layer.
    static MapScene* Current();
    // Width of the player figure's skeleton box (unscaled), as an integer.
    int playerWidth() const;
    // The same for the map scene that hosts the pop-ups; 0 when the host is none.
    static int CurrentPlayerWidth();

    // --- what the scene stands at ---
    int mapId() const { return mapId_; }
    int scroll() const { return scroll_; }
    int playerX() const { return playerX_; }
    int facing() const { return facing_; }
    bool isWalking() const { return walking_ != 0; }
    int mapLength() const { return mapLength_; }
    int selectedExit() const { return selectedExit_; }
    eng::Armature* player() const { return player_; }

    // Starts or stops walking, with the figure's animation (the map's
    // buttons walk and stop too).
    void startWalking(int facing);
    void stopWalking();

    // --- the map's buttons and the main menu ---
    // The corner, main-menu and arrow buttons, each alone in a menu at z 1.
    void initMenus();
    // Corner button: the link-battle menu.
    void menuCloseCallback(eng::ui::MenuItemImage* sender);
    // Main-menu button: stops a walk, or slides the main menu in.
    void mainMenuCallback(eng::ui::MenuItemImage* sender);
    // End of the main menu's slide-out: removes it.
    void onMainMenuEnded();
    // While the player is walking out of the map or waiting to fly off, the
    // map's buttons do nothing, so that nothing opens on the map being left.
    bool mapChangePending() const { return mapChangePending_; }

  private:
    void deselectExit(float seconds);
    bool standsUnder(const eng::Node* picture) const;
    int columnObject(int tag) const;
    bool blockedAhead() const;

    bool layerTouchBegan(const eng::Touch& touch);
    void layerTouchEnd(const eng::Touch& touch);
    bool playerTouchBegan(const eng::Touch& touch);
    bool npcTouchBegan(eng::Node* picture, const eng::Touch& touch);
    void npcTouchEnd(eng::Node* picture, const eng::Touch& touch);
    bool objectTouchBegan(eng::Node* picture, const eng::Touch& touch);
    bool spriteTouchBegan(eng::Node* picture, const eng::Touch& touch);
    void spriteTouchEnd(eng::Node* picture, const eng::Touch& touch);
    void addExitListener(eng::Node* picture);
    bool canLeaveBy(int code) const;
    void walkOut(const eng::Node* picture, int code);
    void leaveBy(int code);
    void showNpcName(const std::string& name);
    void addSnow();
    void onArrow(int facing);
    void openMainMenu();
    bool mainMenuTouchBegan(const eng::Touch& touch);
    void mainMenuTouchEnded(const eng::Touch& touch);

    eng::Armature* player_ = nullptr;
    int mapId_ = 0;
    int* tileRow_ = nullptr;
    int* objectRow_ = nullptr;
    int mapLength_ = 0;
    int columns_ = 0;
    int visibleWidth_ = 0;
    int visibleHeight_ = 0;
    int selectedExit_ = kNoExit;
    int scroll_ = 0;
    int playerX_ = 0;
    int facing_ = 1;
    int walking_ = 0;
    float walkSpeed_ = 300;
    bool mapChangePending_ = false;
    eng::Sprite* background_ = nullptr;
    eng::Sprite* backgroundCopy_ = nullptr;
};
