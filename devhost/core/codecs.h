#pragma once

namespace devhost {

class EntryTable;

/// The cipher for the plug-in's token. No secret hangs on it here: it only depends on the key, and undoes itself.
int cryptBlock(void* buffer, int length, const char* key, int keyLength);

/// That cipher, digests, Base64 and PDF text strings.
void bindCodecs(EntryTable& table);

} // namespace devhost
