/*
 * The family is fixed when compiling; only ARM builds ask the kernel, through the auxiliary
 * vector, where the NEON bit has a different name for each word size.
 */
#include "util/CpuFeatures.h"

#if defined(__arm__) || defined(__aarch64__)
#include <asm/hwcap.h>
#include <sys/auxv.h>
#endif

namespace tide7 {

CpuFamily android_getCpuFamily() {
#if defined(__arm__) || defined(__aarch64__)
    return kCpuFamilyArm;
#else
    return kCpuFamilyOther;
#endif
}

std::uint64_t android_getCpuFeatures() {
#if defined(__aarch64__)
    return getauxval(AT_HWCAP) & HWCAP_ASIMD ? kCpuFeatureNeon : 0;
#elif defined(__arm__)
    return getauxval(AT_HWCAP) & HWCAP_NEON ? kCpuFeatureNeon : 0;
#else
    return 0;
#endif
}

}  // namespace tide7
