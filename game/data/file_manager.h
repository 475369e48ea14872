#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "game/data/namespace.h"

/// The save files, by bare name in the persistent data folder. Failures are logged as errors and never thrown.
namespace Hollowmere::FileManager {

/// Has the file replaced whole or not at all, with a byte-order mark before the text, by a thread of its own: the frame
/// never waits on the disk, and the text is on it a few milliseconds later. The newest text of each file wins. A text
/// that the disk refuses is logged and told of in a later frame, kept, and written again with the next write of any
/// save, so that everything is on the disk as soon as the disk takes it. False while the disk refuses this file; on a
/// virtual clock the write is over when this returns, and so is this one's result. `isBase64` has no effect.
bool WriteFile(std::string_view fileName, std::string_view text, bool isBase64 = false);
/// What was last written to the file, even when the disk has not taken it yet. Empty for a missing file. A file that is
/// Base64 throughout is decoded; one that cannot be read, or is empty although the game never writes an empty save, is
/// set aside.
std::string ReadFile(std::string_view fileName);
bool IsBase64String(std::string_view text);
/// Also forgets a text that is waiting to be written to that file; none lands on it later.
void DeleteFile(std::string_view fileName);
/// Renames a file that cannot be used, so that the next save does not overwrite what may still be recovered.
void SetAside(std::string_view fileName);
/// Copies a file whose content is partly unusable; the usable part stays and is written over it later.
void CopyAside(std::string_view fileName);

/// What the player has to hear about the saves.
enum class Trouble {
    SetAside,     ///< part of the saved game could not be read and was kept apart
    Unreadable,   ///< part of the saved game could not be read, nor moved out of the way
    CannotWrite,  ///< the saves cannot be written; told once a run
};
/// The troubles that arose since the last call, each kind once.
std::vector<Trouble> TakeTroubles();
/// The saves that the disk refused and that are not written yet.
int PendingWrites();
/// Tries to write them again; every write of a save does so too.
void RetryWrites();
/// Waits until every save handed over has been written or refused, and tells of the refusals. The end of the engine
/// writes what is left by itself. Code that takes the save folder's files by other means holds the writes instead
/// (`Engine::SaveWrites::Hold`).
void WaitForWrites();

/// How a save's bytes reach the disk: `Engine::ReplaceFile`, unless a test stands in for it to hold a write half-way.
using DiskWrite = std::function<std::error_code(const std::string& path, std::string_view bytes)>;
/// Empty puts `Engine::ReplaceFile` back.
void WriteThrough(DiskWrite disk);

}  // namespace Hollowmere::FileManager
