// The message boxes as the user sees them: every line whole inside the box.
#include "QtSluzby.h"

#include "Cekani.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

struct Pripad {
    const char* nazev;
    QString text;
};

} // namespace

TEST(Zpravy, EveryLineOfTheBoxStandsWholeInsideIt) {
    const QString cesta = QStringLiteral("/home/jana/Stažené/") + QString(120, u'x') + QStringLiteral(".txt");
    const Pripad pripady[] = {
        {"a short message", QStringLiteral("Nastavení bylo uloženo")},
        {"a refusal whose reason is longer than its first line",
         QStringLiteral("Soubor vyvoj_repo_historie.txt nelze načíst:\r\nřádek 3: datum 20240802 je dřívější než na "
                        "předchozím řádku\r\nSazby zůstávají beze změny.")},
        {"a reason longer than the screen",
         QStringLiteral("Soubor dvakrat.txt nelze načíst:\r\nřádek 1: chybí hlavička PLATNA_OD|CNB_REPO_SAZBA_V_% nebo "
                        "PLATNA_OD|CNB_DISKONTNI_SAZBA_V_% a ještě mnoho dalších slov, která se na jeden řádek "
                        "obrazovky nevejdou, ani když je obrazovka široká\r\nSazby zůstávají beze změny.")},
        {"a path without a blank, wider than the screen", QStringLiteral("Soubor ") + cesta + QStringLiteral(" nelze zapsat")},
    };
    const QRect obrazovka = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QMessageBox box;
        // The text is prepared before show, and the sizes are read after the window is exposed,
        // when the layout has given the label its place.
        pripravZpravu(box, kalvion::Ikona::Kriticka, p.text);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        auto* popis = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(popis);
        EXPECT_LE(box.width(), obrazovka.width());
        // The label's corner is mapped into the box's coordinates: its own position is relative to
        // its parent and would not compare with box.rect() if the label sat in a nested widget.
        const QRect vBoxu(popis->mapTo(&box, QPoint(0, 0)), popis->size());
        EXPECT_TRUE(box.rect().contains(vBoxu)) << "the label ends at " << vBoxu.right() << ", the box at "
                                                << box.rect().right();
        // Each line of the text as it stands fits the label, and no character is lost.
        QString spojeno;
        // The width is measured with the label's own font, so a line passes when it needs no
        // further wrapping.
        for (const QString& radek : box.text().split(u'\n')) {
            EXPECT_LE(popis->fontMetrics().horizontalAdvance(radek), popis->contentsRect().width())
                << radek.toStdString();
            spojeno += radek;
        }
        // Wrapping may turn a blank into a break or split a word that has none, so breaks and
        // blanks are dropped on both sides; a lost or doubled letter, or a \r left in the box's
        // text, still shows.
        QString puvodni = p.text;
        puvodni.remove(QStringLiteral("\r\n"));
        EXPECT_EQ(QString(spojeno).remove(u' '), puvodni.remove(u' '));
        // Of these cases the first, 22 characters long, comes under the limit.
        if (p.text.size() < 40) {
            EXPECT_EQ(box.text(), p.text) << "a short text stays on its line";
        }
        box.hide();
    }
}

TEST(Zpravy, AMessageOfMegabytesIsCutShort) {
    QMessageBox box;
    // Some 52 million characters without a break follow the prefix, and the result must stay below
    // 5000 with the ellipsis at its end.
    pripravZpravu(box, kalvion::Ikona::Kriticka, QStringLiteral("řádek 2: ") + QString(50 * 1024 * 1024, u'x'));
    EXPECT_LT(box.text().size(), 5000);
    EXPECT_TRUE(box.text().endsWith(u'…'));
}
