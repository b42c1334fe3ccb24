// What the input fields of both calculation windows share: the rate input of the
// ČNB kinds and the decimal key.
#pragma once

#include "Regional.h"
#include "Rounding.h"

#include "CteniPoli.h"
#include "DruhySazby.h"
#include "Numeric.h"
#include "TextForms.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <optional>
#include <string>
#include <string_view>

// The ČNB kinds take their rate from the rate files: their rate input is emptied,
// disabled and greyed as a button face; other kinds get it back as a normal box.
inline void zablokujSazbu(QLineEdit* pole, bool zablokovat) {
    if (zablokovat) {
        pole->clear();
        pole->setEnabled(false);
        QPalette pal = pole->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        pole->setPalette(pal);
    } else {
        pole->setEnabled(true);
        pole->setPalette(QPalette());
    }
}

// The six rate kinds in their order, then "% ročně" chosen as a user chooses it.
inline void naplnDruhySazby(QComboBox* box) {
    {
        const QSignalBlocker ticho(box);
        for (auto d : kalvion::druhySazby) box->addItem(QString::fromUtf8(d.data(), static_cast<int>(d.size())));
        box->setCurrentIndex(-1);
    }
    box->setCurrentIndex(kalvion::pozice::ProcentRocne);
}

// Either decimal key types the user's decimal separator. True when the key was taken.
inline bool desetinnaKlavesa(QLineEdit* pole, const QKeyEvent* klavesa, const kalvion::RegionalSettings& rs) {
    if (klavesa->text() != u'.' && klavesa->text() != u',') return false;
    pole->insert(QString::fromStdString(kalvion::GetDecimalSep(rs)));
    return true;
}

// An amount as typed in the user's form, or as accounting programs and spreadsheets give
// it to paste ("100 000,00 Kč", "100.000,00", a cell with its line end): the text in the
// form the calculation reads, or nothing for text that is no amount. Error 6 for an
// amount beyond money's range.
inline std::optional<std::string> castkaPole(std::string_view text, const kalvion::RegionalSettings& rs) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '\t')) text.remove_suffix(1);
    if (kalvion::IsNumeric(text, rs)) return std::string(text);
    const auto c = kalvion::davka::ctiCastku(text);
    if (!c) return std::nullopt;
    return kalvion::textMeny(*c, rs);
}
