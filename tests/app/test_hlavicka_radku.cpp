// The header of row numbers is as wide and as high as the table view's own header for the
// same rows, whatever has changed since it measured them.
#include "HlavickaRadku.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

TEST(HlavickaRadku, SizedAsTheViewsOwnHeaderThroughChangesOfRowsFontAndStyle) {
    QStandardItemModel model(1000, 3);
    QTableView vlastni, nase;
    nase.setVerticalHeader(new HlavickaRadku(&nase));
    vlastni.setModel(&model);
    nase.setModel(&model);
    // the view's own header is clickable and highlights, and so is this one
    EXPECT_EQ(nase.verticalHeader()->sectionsClickable(), vlastni.verticalHeader()->sectionsClickable());
    EXPECT_EQ(nase.verticalHeader()->highlightSections(), vlastni.verticalHeader()->highlightSections());
    const auto stejne = [&](const char* po) {
        EXPECT_EQ(nase.verticalHeader()->sizeHint(), vlastni.verticalHeader()->sizeHint()) << po;
    };
    stejne("1000 rows");
    model.setRowCount(100000);
    stejne("100 000 rows");
    model.setRowCount(9);
    stejne("9 rows");
    for (QTableView* t : {&vlastni, &nase}) {
        QFont f = t->verticalHeader()->font();
        f.setPointSizeF(f.pointSizeF() * 2.5);
        t->verticalHeader()->setFont(f);
    }
    stejne("a larger font");
    for (QTableView* t : {&vlastni, &nase}) t->verticalHeader()->setStyleSheet("QHeaderView::section { padding: 9px; }");
    stejne("a style sheet");
    for (QTableView* t : {&vlastni, &nase}) t->setStyleSheet("QHeaderView::section { padding: 2px 20px; }");
    stejne("a style sheet of the table");
    model.setHeaderData(3, Qt::Vertical, QFont("DejaVu Sans", 30), Qt::FontRole);
    model.setHeaderData(3, Qt::Vertical, "a long name of its own", Qt::DisplayRole);
    stejne("a section of its own");
}
