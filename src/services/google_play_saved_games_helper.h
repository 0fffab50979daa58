#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/game_services/game_services.h"

// Talks to the provider's saved games: one saved game holds the whole
// progress record. A sync reads it, compares it with the local record by
// highness, and writes the local record up when that is higher, or raises the
// map's pull offer when the cloud copy is. Keeps the cloud button's status.
class GooglePlaySavedGamesHelper {
  public:
    GooglePlaySavedGamesHelper() = delete;

    static constexpr const char* saveGameFileName = "PB_SaveGame";

    // The handle of the saved game opened by the last sync.
    static inline std::optional<platform::SavedGameMetadata> gameMetadata;
    // The progress text last read from the cloud; none until a read succeeded.
    static inline std::optional<std::string> cloudProgress;
    // Development builds only: the next syncs write damaged or empty data.
    static inline bool isForceWriteCorruptData = false;
    static inline bool isForceWriteEmptyData = false;
    // A CloudSaveStatus value.
    static inline std::int32_t cloudSaveStatus = 0;

    // Signed in with status Saved: shows the "Cloud Backup" popup. Otherwise
    // signs in and, on success, runs a sync.
    static void SignInToCloud(bool silent);
    // One sync; its steps answer on later frames.
    static void SyncDataToGooglePlaySavedGames();

    static std::int32_t GetCloudSaveStatus() { return cloudSaveStatus; }
    static void SetCloudSaveStatus(std::int32_t statusCode) { cloudSaveStatus = statusCode; }
    static const std::optional<std::string>& GetCloudProgress() { return cloudProgress; }

    // Development builds only: set the hook (for the rest of the run) and sync.
    static void ForceWriteCorruptData();
    static void ForceWriteEmptyData();

    // Start-of-run state: nothing read, idle, hooks off.
    static void ResetRunState();

  private:
    static void OnSavedGameOpened(const platform::SavedGameOpenResult& opened);
    static void OnSavedGameRead(const platform::SavedGameMetadata& game, const platform::SavedGameReadResult& read);
    static void Write(const platform::SavedGameMetadata& game, const std::string& text);
    static void ShowBackedUpPopup();
};
