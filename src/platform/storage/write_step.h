#pragma once

namespace Platform {

/// The steps by which the files of one commit reach the disk, in order.
///
/// Each file is written beside itself (`CreateTemporary`, `Write`, `SyncFile`). A commit of one file
/// then renames it into place and syncs the folder. A commit of several first syncs the folder, so that
/// the new names are durable, then makes a journal that names them durable (`Commit`, then `SyncFolder`):
/// before that the old files stand, after it the new ones do, since a start completes what the journal
/// names. They are then renamed (`Rename` each), the folder is
/// synced, and the journal is removed (`EndCommit`, then `SyncFolder`). A deleted file is removed at its
/// `Rename`.
enum class WriteStep { CreateTemporary, Write, SyncFile, Commit, Rename, SyncFolder, EndCommit };

}  // namespace Platform
