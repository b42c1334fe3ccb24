/*
 * Checks what has to be in place before the first window opens: Qt's own texts in the right
 * language and a home folder for the settings, and then the look of the message boxes. The
 * translation is judged by the context menu of a line edit, built anew for each reading. The home
 * tests change the process environment, and guard objects put it back when the test ends, even
 * after a failed assertion.
 */
#include "Nastaveni.h"
#include "RecordingSluzby.h"
#include "QtSluzby.h"
#include "Spusteni.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenu>
#include <QStandardPaths>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Restores an environment variable as the test found it.
struct Promenna {
    // Keeps both the value and whether the variable was set, because an empty variable and a
    // missing one differ. Only the pointer to the name is stored, so the name has to outlive the
    // object, as a literal does.
    explicit Promenna(const char* jmeno) : jmeno(jmeno), byla(qEnvironmentVariableIsSet(jmeno)), hodnota(qgetenv(jmeno)) {}
    ~Promenna() {
        if (byla) qputenv(jmeno, hodnota);
        else qunsetenv(jmeno);
    }
    const char* jmeno;
    bool byla;
    QByteArray hodnota;
};

QStringList textyNabidky(QLineEdit& pole) {
    // The caller owns this menu. Its texts are fixed when it is created, so a fresh one is needed
    // to see the translator now installed.
    std::unique_ptr<QMenu> nabidka(pole.createStandardContextMenu());
    QStringList texty;
    for (QAction* a : nabidka->actions())
        if (!a->isSeparator()) texty << a->text().section('\t', 0, 0); // without the shortcut
    return texty;
}

} // namespace

TEST(QtTextsAndHome, QtsOwnTextsComeInCzechForACzechOrPosixLocale) {
    QLineEdit pole;
    // The starting point is English, so the Czech texts below can only come from the translator
    // that is loaded.
    ASSERT_TRUE(textyNabidky(pole).contains("&Paste")) << textyNabidky(pole).join(" | ").toStdString();
    for (const QLocale& locale : {QLocale(QLocale::Czech, QLocale::CzechRepublic), QLocale::c()}) {
        QTranslator* preklad = nactiPrekladQt(locale);
        ASSERT_TRUE(preklad) << "qt6-translations-l10n holds qtbase_cs.qm";
        EXPECT_EQ(preklad->translate("QPlatformTheme", "Cancel"), "Zrušit");
        EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Tisk");
        const QStringList texty = textyNabidky(pole);
        EXPECT_TRUE(texty.contains("&Vložit")) << texty.join(" | ").toStdString();
        EXPECT_TRUE(texty.contains("Vybrat vše")) << texty.join(" | ").toStdString();
        // Removed before the next round, or the second locale could pass on the translator of the
        // first. The English check after the loop needs it gone as well.
        QCoreApplication::removeTranslator(preklad);
        delete preklad;
    }
    QTranslator* anglicky = nactiPrekladQt(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_FALSE(anglicky) << "Qt's texts are English already";
    EXPECT_TRUE(textyNabidky(pole).contains("&Paste"));
}

TEST(QtTextsAndHome, WithHomeUnsetTheSettingsGoToTheHomeFromThePasswordDatabaseOrTheProgramRefusesToRun) {
    Promenna home("HOME"), xdg("XDG_CONFIG_HOME");
    // This variable would take precedence over HOME for the settings folder and hide what the test
    // is about.
    qunsetenv("XDG_CONFIG_HOME");
    const auto zDatabaze = domovZDatabazeHesel();
    ASSERT_TRUE(zDatabaze);

    qunsetenv("HOME");
    RecordingSluzby sluzby;
    // An English locale loads no translator, so none is left installed for later tests.
    EXPECT_TRUE(pripravSpusteni(sluzby, QLocale(QLocale::English, QLocale::UnitedStates)));
    EXPECT_TRUE(sluzby.zpravy.empty());
    EXPECT_EQ(qEnvironmentVariable("HOME"), *zDatabaze);
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).startsWith(*zDatabaze + "/"));

    // An empty HOME counts as missing. The lookup passed in finds nothing, so there is no home at
    // all and the answer is no.
    qputenv("HOME", "");
    EXPECT_FALSE(zajistiDomov([] { return std::optional<QString>(); }));
    qputenv("HOME", "/home/jana");
    // The same failing lookup does no harm here, because the value already set is enough.
    EXPECT_TRUE(zajistiDomov([] { return std::optional<QString>(); })) << "a set HOME is kept";
    EXPECT_EQ(qEnvironmentVariable("HOME"), "/home/jana");
}

TEST(MessageBoxes, MarkupInAMessageIsText) {
    QMessageBox box;
    pripravZpravu(box, kalvion::Ikona::Kriticka, QString::fromUtf8("Řádek 2: <b>tučně</b><img src=\"/tmp/x.png\">"));
    // A message box by default guesses whether its text is markup; it would then show the tags as
    // formatting and try to load the image.
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
}

TEST(MessageBoxes, TheBoxIsAsWideAsTheFirstLineOfItsText) {
    const QString text = QString::fromUtf8("Maximální hodnota proměnné typu měna je 922 337 203 685 477,58 Kč\r\n"
                                           " pro větší hodnotu nelze použít");
    QMessageBox box;
    pripravZpravu(box, kalvion::Ikona::Kriticka, text);
    box.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(box.windowTitle(), "Kalvion");
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
    // The name Qt itself gives to the label with the message text.
    auto* popis = box.findChild<QLabel*>("qt_msgbox_label");
    ASSERT_TRUE(popis);
    // Measures the text up to the first line break in the label's own font, so the check holds for
    // any font.
    const int prvniRadek = popis->fontMetrics().horizontalAdvance(text.section('\r', 0, 0));
    EXPECT_GE(popis->contentsRect().width(), prvniRadek) << "\"Kč\" stays on the first line";
    // A line wrapped for lack of width would make the label at least three lines high.
    EXPECT_EQ(popis->heightForWidth(popis->contentsRect().width()), popis->fontMetrics().lineSpacing() * 2)
        << "two lines, as written";
    box.close();
}
