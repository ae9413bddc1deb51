// A group box of radio buttons that is read and set by the index of the
// chosen item, as the forms' radio groups are.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QGridLayout;
class QRadioButton;

class TRadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    // Replaces the buttons; none is chosen afterwards.
    void SetItems(const QStringList &items);
    QStringList Items() const;
    int ItemCount() const { return static_cast<int>(buttons_.size()); }
    // An index outside the items is ignored.
    void SetItemText(int index, const QString &text);
    QRadioButton *Button(int index) const;

    // -1 when no item is chosen.
    int ItemIndex() const;
    // -1 or an index outside the items clears the choice.
    void SetItemIndex(int index);

    // Items fill the columns one after the other, top to bottom.
    int Columns() const { return columns_; }
    void SetColumns(int columns);

signals:
    // The user chose an item.
    void Click();

private:
    void PlaceButtons();

    QButtonGroup group_;
    QGridLayout *layout_;
    std::vector<QRadioButton *> buttons_;
    int columns_ = 1;
};
