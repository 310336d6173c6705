#include "dialogs/ListControl.h"

#include <QListWidget>

namespace dialogs {

QListWidget* makeListControl(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every line has the same height, which keeps a list of many thousand
    // lines quick.
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setTextElideMode(Qt::ElideNone);
    return list;
}

} // namespace dialogs
