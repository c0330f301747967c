// libFuzzer target: a configuration file's protected password line, checked as the loader
// checks it and then opened with a fixed key (the key a passphrase would give is not what
// is tested here: the line is).
#include "config/ConfigFileCheck.h"
#include "config/ConfigFileCrypto.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QByteArray key(32, '\x5a');
    static const configfile::Catalogue catalogue;
    // The input is the line; the file around it is the smallest the loader takes.
    const QByteArray file = QByteArrayLiteral("BMSCFG\r\nVR1,BMS1,1,2\r\n") +
                            QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)) +
                            QByteArrayLiteral("\r\n");
    const configfile::CheckResult result = configfile::checkFile(file, catalogue, QStringLiteral("BMS1"));
    if (!result.hasProtected)
        return 0;
    QString password;
    const configcrypto::OpenResult opened = configcrypto::openLine(result.protectedLine, key, &password);
    if (opened != configcrypto::OpenResult::Ok && !password.isEmpty())
        __builtin_trap();
    return 0;
}
