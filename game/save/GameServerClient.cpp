/*
 * Sends the player's record to the game server and reads it back. Each request ends in a response
 * handler, and results reach the caller through callbacks stored in V, so a newly passed callback
 * replaces the one before. A good read applies the record and then goes through the forging step,
 * which may itself start a save. Version ties both ways together: a read sets it, a save sends it
 * and an accepted save raises it.
 */
#include <string>
#include <utility>

#include "data/StoryWords.h"
#include "data/V.h"
#include "data/VCore.h"
#include "eng/net/Http.h"
#include "save/ClientReport.h"
#include "save/ClientTexts.h"
#include "save/Forging.h"
#include "save/ReplyScreenWork.h"
#include "save/SaveRecordReader.h"
#include "save/SaveRecordText.h"
#include "save/SaveRecordWriter.h"
#include "save/ServerRequests.h"
#include "ui/VUI.h"

namespace {

constexpr int kSecondsBetweenSaves = 300;

void onRecordRead(const ServerReply& reply) {
    // Set before the record is applied, because the forging step may save at once and SetSaves
    // sends this number.
    V::Version = reply.json.integer("version").value_or(0);
    switch (LoadSaveRecord(reply.json.text("record").value_or(""))) {
        case RecordLoad::Unreadable:
            V::ClearStoredGameID();
            QueueHideLoading();
            QueueBottomInfo(ClientText::RecordBroken);
            return;
        case RecordLoad::GameEnded:
            return;
        case RecordLoad::Applied:
            // The scene change the load callback starts takes the overlay away.
            FinishLoadWithForging();
            return;
    }
}

}  // namespace

void V::SetSaves(const ResultCallback& cb) {
    // An empty callback leaves the earlier one in place, and that one then gets the report.
    if (cb) saveCallback = cb;
    std::string body =
        GameID + "version=" + std::to_string(Version) + "&record=" + SaveRecordText(BuildSaveRecord());
    VUI::ShowLoading(ClientText::Saving);
    eng::net::Http::send(
        ServerRequest::Make(ServerRequest::SavePath, std::move(body), ServerRequest::SaveTag),
        &V::onSaveResponse);
}

void V::SaveGame(const ResultCallback& cb) {
    if (cb) savegameCallback = cb;
    // Too early a save is answered with -1 and sends no request.
    if (VCore::RamStory[RamWord::SaveCounter] < kSecondsBetweenSaves) {
        Report(savegameCallback, -1);
        return;
    }
    SetSaves([](int result) {
        // The counter restarts only after an accepted save, so a failed one does not impose a new
        // wait.
        if (result == 0) VCore::RamStory[RamWord::SaveCounter] = 0;
        Report(savegameCallback, result);
    });
}

void V::LoadAllDatas(const ResultCallback& cb) {
    VUI::ShowLoading(ClientText::LoggingIn);
    if (cb) loadgameCallback = cb;
    eng::net::Http::send(ServerRequest::Make(ServerRequest::ReadPath, GameID, ServerRequest::ReadTag),
                         &V::onReadResponse);
}

void V::onSaveResponse(const eng::net::HttpResponse& response) {
    QueueHideLoading();
    if (!ServerAnswered(response)) {
        QueueBottomInfo(ClientText::NetworkFailed);
        return;
    }
    const auto reply = ReadServerReply(response.body);
    if (!reply) return;
    if (reply->state == ServerRequest::StateOk) {
        // Raised before the report, so a callback that saves again already sends the new number.
        ++Version;
        Report(saveCallback, 0);
        return;
    }
    if (reply->message) QueueBottomInfo(*reply->message);
}

void V::onReadResponse(const eng::net::HttpResponse& response) {
    if (!ServerAnswered(response)) {
        QueueHideLoading();
        QueueBottomInfo(ClientText::NetworkFailed);
        return;
    }
    const auto reply = ReadServerReply(response.body);
    if (reply && reply->state == ServerRequest::StateOk) {
        // The overlay stays up on this path; onRecordRead takes it down itself when the record is
        // unreadable.
        onRecordRead(*reply);
        return;
    }
    // A reply of any other form must not leave the overlay up for ever.
    if (reply && reply->state == ServerRequest::StateNoLogin) ClearStoredGameID();
    QueueHideLoading();
    if (reply && reply->message) QueueBottomInfo(*reply->message);
}
