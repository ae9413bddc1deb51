/*
 * Keeps the radio buttons in a vector whose position is also each button's id in the QButtonGroup,
 * so the group's checked id is the item index. Whenever the items or the column count change, the
 * buttons are laid out again in a grid that fills one column after another.
 */
#include "TRadioGroup.h"

#include <QGridLayout>
#include <QRadioButton>
#include <algorithm>

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent), layout_(new QGridLayout(this))
{
    layout_->setContentsMargins(6, 2, 6, 2);
    layout_->setSpacing(2);
    // idClicked comes only from a click, not from setChecked, so a choice set from code raises no
    // Click.
    connect(&group_, &QButtonGroup::idClicked, this, [this] { emit Click(); });
}

void TRadioGroup::SetItems(const QStringList &items)
{
    for (QRadioButton *button : buttons_) {
        group_.removeButton(button);
        delete button;
    }
    buttons_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        // The id equals the position in buttons_, so checkedId() gives the item index, and −1 when
        // no button is checked.
        group_.addButton(button, i);
        buttons_.push_back(button);
    }
    PlaceButtons();
}

QStringList TRadioGroup::Items() const
{
    QStringList items;
    for (const QRadioButton *button : buttons_)
        items.append(button->text());
    return items;
}

void TRadioGroup::SetItemText(int index, const QString &text)
{
    if (QRadioButton *button = Button(index)) button->setText(text);
}

QRadioButton *TRadioGroup::Button(int index) const
{
    if (index < 0 || index >= ItemCount()) return nullptr;
    return buttons_[static_cast<size_t>(index)];
}

int TRadioGroup::ItemIndex() const
{
    return group_.checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (QRadioButton *button = Button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never lets its last checked button go.
    group_.setExclusive(false);
    for (QRadioButton *button : buttons_)
        button->setChecked(false);
    group_.setExclusive(true);
}

void TRadioGroup::SetColumns(int columns)
{
    columns_ = std::max(1, columns);
    PlaceButtons();
}

void TRadioGroup::PlaceButtons()
{
    // The buttons are taken out of the grid first, so that cells from an earlier column count do
    // not keep them.
    for (QRadioButton *button : buttons_)
        layout_->removeWidget(button);
    const int count = ItemCount();
    // The row count is the number of items divided by the column count, rounded up. For 5 items in
    // 2 columns there are 3 rows, so items 0–2 fill column 0 and items 3–4 fill column 1. With no
    // items the count is 1 and nothing is placed.
    const int rows = std::max(1, (count + columns_ - 1) / columns_);
    for (int i = 0; i < count; ++i)
        layout_->addWidget(buttons_[static_cast<size_t>(i)], i % rows, i / rows);
}
