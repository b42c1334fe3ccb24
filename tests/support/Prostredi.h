// One program's worth of state for a window test: shared variables, recording
// services, Czech regional settings, a settings store and a program folder.
#pragma once

#include "Aplikace.h"
#include "RecordingSluzby.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

struct Prostredi {
    // The program folder: the build folder with the shipped files, or a folder of the test's own.
    explicit Prostredi(QString slozka = QStringLiteral(KALVION_BUILD_DIR)) : slozkaProgramu(std::move(slozka)) {}

    // A program folder of the test's own, holding copies of the named shipped files.
    static std::unique_ptr<Prostredi> sVlastniSlozkou(QTemporaryDir& dir, const QStringList& soubory) {
        for (const auto& f : soubory) QFile::copy(QStringLiteral(KALVION_BUILD_DIR "/") + f, dir.path() + u'/' + f);
        return std::make_unique<Prostredi>(dir.path());
    }

    ModPromenne mp;
    RecordingSluzby sluzby;
    kalvion::RegionalSettings rs = kalvion::RegionalSettings::czech();
    PametoveUloziste nastaveni;
    QString slozkaProgramu;
    Aplikace app{mp, sluzby, rs, nastaveni, slozkaProgramu};
};
