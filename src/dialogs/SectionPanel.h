// The cross-section panel that the cross-section dialog and the table
// editor both show: the dimension edits of a standard shape at the start and
// at the end of a section with their row names, k_Jk and "Veränderlich"; the
// seven values at both ends; the seven values typed directly with their own
// k_Jk; the torsion caption ("Ip" or "Ik"); the sketches of the flange
// numbers; and the pictures of both ends.
//
// Each form places the controls where its layout has them, connects the
// signals below to handlers of its own and keeps what it does differently;
// the panel names every control as both forms name it and does what both do
// with them.
#pragma once

#include "CrossSectionValues.h"
#include "SectionRecordLines.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

class DialogLinks;
class QCheckBox;
class QLabel;
class QWidget;
class TDEingabe;

class SectionPanel : public QObject
{
    Q_OBJECT

public:
    // The panel's messages go out under the form's title through its links.
    SectionPanel(QWidget &form, DialogLinks &links);

    // --- Building. Each call puts named controls on parent; a row lies step
    // pixels below the one before, and the rectangles are those of the first
    // row. The calls are made in the order of the form's layout, which is
    // the order the focus moves in. ---

    // The row names a_00 .. a_04 (b_00 .. at the end) with the edits
    // eA_0j and eA_0(j+5) (eB_...); the edits carry the Tags 0 .. 19.
    void BuildDimensionRows(QWidget *parent, bool end, int step, const QRect &name,
                            const QRect &size, const QRect &wall);
    // L_Jk and e_Jk, k_Jk of a shape.
    void BuildTorsionFactor(QWidget *parent, const QRect &caption, const QRect &edit);
    void BuildVariableBox(QWidget *parent, const QRect &place);
    // The captions S .. b_CK named after their parent; the torsion caption
    // is named torsionName, reads torsionText and then follows
    // ShowTorsionCaption.
    QLabel *BuildValueCaptions(QWidget *parent, const QString &torsionName,
                               const QString &torsionText, int step, const QRect &first);
    void BuildValueUnits(QWidget *parent, int step, const QRect &first);
    // L_01 .. L_07 (L_11 .. L_17 at the end) in the order S, Iu, Iv, Ik, a,
    // n_CK, b_CK.
    void BuildValueLabels(QWidget *parent, bool end, int step, const QRect &first);
    // eS01 .. eS07 in the same order.
    void BuildDirectValueEdits(QWidget *parent, int step, const QRect &first);
    // L_K, eS_K and the formula L_Ik.
    void BuildDirectTorsionFactor(QWidget *parent, const QRect &caption, const QRect &edit,
                                  const QRect &formula);
    // LL1 and LL2 at the same place; both hidden until a shape shows one.
    void BuildFlangeSketches(QWidget *parent, const QRect &place);
    // The form's pictures of the start and the end of the section.
    void UsePictures(QLabel *start, QLabel *end);

    // --- Pictures. ---

    // A picture of the context's icon folder, or its empty cross when the
    // file is missing.
    QImage IconPicture(const QString &fileName) const;
    void ShowPictures(const QImage &start, const QImage &end);
    const QImage &StartImage() const { return start_; }
    const QImage &EndImage() const { return end_; }

    // --- Dimensions of a shape. ---

    void SetDimensionEnabled(TDEingabe *edit, bool enabled);
    // The row names of the shape code and the edits it uses: at the start,
    // and at the end too when the section is variable.
    void ShowDimensionRows(int code, bool variable);
    void ShowFlangeNumbering(int code);
    DimensionEditTexts StartTexts() const;
    DimensionEditTexts EndTexts() const;
    void ShowDimensions(const DimensionEditTexts &start, const DimensionEditTexts &end);
    // A section that is not variable ends as it starts.
    void CopyStartToEnd();
    // The end edits follow the box: usable where the start is when ticked,
    // otherwise disabled with the start's texts.
    void FollowVariable();
    // The shape record of the edits, the end as the start when the section
    // is not variable.
    ShapeRecordReading ReadDimensions(int code) const;
    // A dimension that is not a number is named in a message and takes the
    // focus; false when every one read.
    bool SayUnreadDimension(const ShapeRecordReading &reading);
    // A dimension edit's name in a message: its row's name, "t(name)" for
    // the wall, "k_Jk" for edit -1.
    QString DimensionName(bool end, int edit) const;
    // The values are computed: what the dimensions and k_Jk hold counts as
    // unchanged, so leaving one of them asks for no new computation.
    void MarkComputed();

    // --- Values. ---

    void ShowValues(const SectionValueTexts &start, const SectionValueTexts &end);
    // Every value at both ends "0".
    void ClearValues();
    SectionValueTexts StartValues() const;
    SectionValueTexts EndValues() const;
    SectionValueTexts DirectValues() const;
    void ShowDirectValues(const SectionValueTexts &values);
    // "Ik  =" for a thin-walled torsion constant, "Ip  =" for a polar moment,
    // in every torsion caption.
    void ShowTorsionCaption(bool thinWalled);

    // --- The edits. ---

    // -1 for any other control.
    int DirectValueIndex(const QObject *control) const;
    bool IsDimensionEdit(const QObject *control) const;
    // An edit is entered: leaving it compares with what it holds now.
    void MarkEntered(TDEingabe *edit);
    // Typed in since it was entered.
    bool Changed(const TDEingabe *edit) const;
    // Back to the text it held when it was entered.
    void RestoreEnteredText(TDEingabe *edit);
    void SayNotANumber(const QString &name, const QString &text);

    // What the panel shows, kept to be shown again.
    struct State
    {
        DimensionEditTexts Start, End;
        DimensionEditFlags StartEnabled{}, EndEnabled{};
        std::array<QString, 10> RowNames;
        bool Variable = false;
        QString TorsionFactor, DirectTorsionFactor;
        SectionValueTexts Values, StartValues, EndValues;
        std::array<bool, 7> ValuesEnabled{};
        QString Caption;
        QImage StartImage, EndImage;
    };
    State Capture() const;
    // The box is set without a click.
    void Restore(const State &state);

    // The controls, named as their objects.
    TDEingabe *eA_00 = nullptr, *eA_01 = nullptr, *eA_02 = nullptr, *eA_03 = nullptr,
              *eA_04 = nullptr, *eA_05 = nullptr, *eA_06 = nullptr, *eA_07 = nullptr,
              *eA_08 = nullptr, *eA_09 = nullptr;
    TDEingabe *eB_00 = nullptr, *eB_01 = nullptr, *eB_02 = nullptr, *eB_03 = nullptr,
              *eB_04 = nullptr, *eB_05 = nullptr, *eB_06 = nullptr, *eB_07 = nullptr,
              *eB_08 = nullptr, *eB_09 = nullptr;
    QLabel *a_00 = nullptr, *a_01 = nullptr, *a_02 = nullptr, *a_03 = nullptr, *a_04 = nullptr;
    QLabel *b_00 = nullptr, *b_01 = nullptr, *b_02 = nullptr, *b_03 = nullptr, *b_04 = nullptr;
    TDEingabe *e_Jk = nullptr;
    QCheckBox *cb_2 = nullptr;
    TDEingabe *eS01 = nullptr, *eS02 = nullptr, *eS03 = nullptr, *eS04 = nullptr, *eS05 = nullptr,
              *eS06 = nullptr, *eS07 = nullptr, *eS_K = nullptr;
    QLabel *L_01 = nullptr, *L_02 = nullptr, *L_03 = nullptr, *L_04 = nullptr, *L_05 = nullptr,
           *L_06 = nullptr, *L_07 = nullptr;
    QLabel *L_11 = nullptr, *L_12 = nullptr, *L_13 = nullptr, *L_14 = nullptr, *L_15 = nullptr,
           *L_16 = nullptr, *L_17 = nullptr;
    QLabel *ML_2 = nullptr;
    QLabel *LL1 = nullptr, *LL2 = nullptr;
    // Edit j (0 .. 4) is the size of dimension row j, edit j + 5 its wall.
    std::array<TDEingabe *, DimensionEditCount> StartDimEdits{};
    std::array<TDEingabe *, DimensionEditCount> EndDimEdits{};
    // a_00 .. a_04, then b_00 .. b_04.
    std::array<QLabel *, 10> DimRowLabels{};
    // S, Iu, Iv, Ip, a, n_CK, b_CK.
    std::array<TDEingabe *, 7> DirectValueEdits{};
    std::array<QLabel *, 7> StartValueLabels{};
    std::array<QLabel *, 7> EndValueLabels{};

signals:
    // Focus came into one of the panel's edits.
    void EditEntered(TDEingabe *edit);
    // One of the twenty dimension edits was left for another control.
    void DimensionLeft(TDEingabe *edit);
    void TorsionFactorLeft();
    void DirectValueLeft(int index);
    void DirectTorsionFactorLeft();
    // cb_2 changed, by a click or by a caller.
    void VariableClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TDEingabe *Edit(const QString &name, const QString &text, QWidget *parent);

    QWidget &form_;
    DialogLinks &links_;
    QLabel *startPicture_ = nullptr, *endPicture_ = nullptr;
    QImage start_, end_;
    std::vector<QLabel *> torsionCaptions_;
    QString enteredText_;
};
