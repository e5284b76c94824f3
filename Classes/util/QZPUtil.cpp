/*
 * Turns the path of a scrambled package into a texture. The cache is asked first; on a miss the
 * file is read, its header checked, the payload descrambled in place and the header cut off. A
 * failure on the way to the picture gives null.
 */
#include "util/QZPUtil.h"

#include "engine/core/Files.h"
#include "engine/render/Texture.h"

namespace tide7 {

void QZPUtil::install() {
    TextureCache::instance()->setPackageLoader(addQZPImage);
}

Texture* QZPUtil::addQZPImage(const std::string& path) {
    if (path.empty()) return nullptr;
    if (Texture* cached = TextureCache::instance()->find(path)) return cached;
    std::optional<std::string> picture = getQZPFileData(path);
    return picture ? TextureCache::instance()->addBytes(path, std::move(*picture)) : nullptr;
}

std::optional<std::string> QZPUtil::getQZPFileData(const std::string& path) {
    std::optional<std::string> file = files::read(path);
    if (!file) return std::nullopt;
    // A view of the string's own buffer, so the erase below must wait until the descrambling is
    // done.
    const std::span bytes(reinterpret_cast<unsigned char*>(file->data()), file->size());
    if (!PackageCipher::hasHeader(bytes)) return std::nullopt;
    decodeEncodedQZP(bytes.subspan(PackageCipher::kHeaderSize));
    file->erase(0, PackageCipher::kHeaderSize);
    return file;
}

void QZPUtil::decodeEncodedQZP(std::span<unsigned char> payload) {
    // Built from the key at the first call and then kept, so a key written later has no effect.
    static const PackageCipher cipher(s_uEncryptedQZPKeyParts);
    cipher.apply(payload);
}

}  // namespace tide7
