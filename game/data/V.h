#pragma once

#include <string>
#include <vector>

#include "data/ResultCallback.h"

namespace eng::net {
struct HttpResponse;
}

// Shared utility functions of the game, and the client of the game server.
class V {
  public:
    // A copy of text with every occurrence of key replaced by value; the
    // search goes on after each inserted value, so a value holding the key is
    // not replaced again. An empty key leaves the text as it is.
    static std::string replace(const std::string& text, const std::string& key, const std::string& value);

    // Appends to out the pieces of text between runs of delimiter characters.
    // A leading delimiter gives an empty first piece, trailing ones give no
    // empty last piece, and an empty text gives one empty piece.
    static void split(const std::string& text, const std::string& delimiters, std::vector<std::string>& out);

    // Asks the engine to end its main loop: the application closes after the
    // current frame, and the caller's remaining statements still run.
    static void ExitGame();

    // The key of each scrambled text file "default/0.bin" .. "default/5.bin";
    // only the low 8 bits count. Generated together with the files.
    static const int decodes[6];

    // --- Game server ---
    // The local game server, where vorna-server listens by default.
    static constexpr const char* DefaultGameServer = "http://127.0.0.1:8765";
    // Base address the request paths are appended to.
    static std::string GameServer;
    // "account=..&password=..&", sent in front of every save and read body.
    static std::string GameID;
    // Version of the server's record.
    static int Version;
    static ResultCallback saveCallback;
    static ResultCallback savegameCallback;
    static ResultCallback loadgameCallback;
    // The intro story of the title scene.
    static const std::string GameSays;

    // The account prefix for GameID, with both values form-encoded.
    static std::string AccountPrefix(const std::string& account, const std::string& password);
    // Sends the save record; reports 0 on success, nothing on failure.
    static void SetSaves(const ResultCallback& cb);
    // The player's save: -1 until five minutes have been counted, else as SetSaves.
    static void SaveGame(const ResultCallback& cb);
    // Fetches and applies the saved game; reports 0 once it is applied.
    static void LoadAllDatas(const ResultCallback& cb);
    static void onSaveResponse(const eng::net::HttpResponse& response);
    static void onReadResponse(const eng::net::HttpResponse& response);
    // Result callback of the save made at forging: shows the success box.
    static void onForgeSaved(int result);
    // Close callback of the forging success box: builds the weapon, finishes the load.
    static void applyForgedWeapon(int result);

    // Device keys: the account prefix lives in protected storage.
    static std::string ReadStoredGameID();
    static void ClearStoredGameID();
    static void StoreAccountKeys(const std::string& account);

    // The client's state back to program start.
    static void Reset();
};
