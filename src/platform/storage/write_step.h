#pragma once

namespace Platform {

/// The steps by which a file is replaced, in order. Up to and including `Rename`, a failure leaves the
/// old file; after it the new one is in place.
enum class WriteStep { CreateTemporary, Write, SyncFile, Rename, SyncFolder };

}  // namespace Platform
