// Writes the seed corpus of every fuzz target: make_seeds <folder>. The build runs it, so the
// seeds always follow the encoders; the replay tests and fuzz/run.sh read them from there.
#include "Seeds.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

bool seeds::write(const QString& root, const QString& target, const QString& name, const QByteArray& bytes)
{
    const QString dir = QDir(root).filePath(target);
    if (!QDir().mkpath(dir))
        return false;
    QFile file(QDir(dir).filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

int main(int argc, char** argv)
{
    // The page seeds come from the program's own pages, which are widgets.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds <folder>\n");
        return 2;
    }
    const QString root = QFile::decodeName(argv[1]);
    const bool ok = seeds::makeBleSeeds(root) && seeds::makeLinkSeeds(root) && seeds::makeDisplaySeeds(root) &&
                    seeds::makeFileSeeds(root) && seeds::makePageSeeds(root) && seeds::makeEngineSeeds(root);
    if (!ok)
        std::fprintf(stderr, "make_seeds: could not write the seeds under %s\n", argv[1]);
    return ok ? 0 : 1;
}
