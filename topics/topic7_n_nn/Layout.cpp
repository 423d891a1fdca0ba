#include "Layout.h"

#include "CheckStep.h"
#include "Placement.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace lesson;

namespace nn {

namespace {

constexpr QSize teasingSize{137, 141};
constexpr int frameWidth = 5;

} // namespace

void centreOnLine(QWidget *widget, const QWidget *line)
{
    widget->move(widget->x(), line->y() + (line->height() - widget->height()) / 2);
}

namespace {

BuiltRow buildRow(QWidget *parent, const WordRow &row, int top, const QColor &promptColour,
                  const QColor &fieldColour)
{
    BuiltRow built;
    built.field =
            edit(parent, row.field, fieldWidth).at(fieldLeft, top).colour(fieldColour).hidden();
    built.prompt = label(parent, row.prompt, row.noun.toString())
                           .at(rowIndent, top)
                           .colour(promptColour)
                           .hidden();
    centreOnLine(built.prompt, built.field);
    built.check = button(parent, row.button, u"Проверить"_s).hidden();
    placeRightOf(built.check, built.field, buttonGap);
    built.answer = row.answer.toString();
    return built;
}

} // namespace

QList<BuiltRow> buildRows(QWidget *parent, const QList<WordRow> &rows, int firstTop,
                          const QColor &promptColour, const QColor &fieldColour)
{
    QList<BuiltRow> built;
    int top = firstTop;
    for (const WordRow &row : rows) {
        built.append(buildRow(parent, row, top, promptColour, fieldColour));
        top += rowPitch;
    }
    return built;
}

void chainRows(const QList<BuiltRow> &rows, const WrongAnswer &wrong, Effect afterLast)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const BuiltRow &row = rows.at(i);
        Effect onRight;
        if (i + 1 < rows.size()) {
            const BuiltRow &next = rows.at(i + 1);
            onRight = [row, next] {
                show({next.prompt, next.field});
                focus(next.field);
                show({next.check});
                hide({row.check});
            };
        } else {
            // The effects place the focus before the button goes, so that it
            // does not wander along the tab chain.
            onRight = [row, afterLast] {
                afterLast();
                hide({row.check});
            };
        }
        check(row.check, {{row.field, {row.answer}}}, wrong, std::move(onRight));
    }
}

void setBoldCaption(QPushButton *button)
{
    QFont bold = QApplication::font("QPushButton");
    bold.setBold(true);
    button->setFont(bold);
}

void underline(QLabel *label)
{
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->resize(label->sizeHint());
}

LessonPanel *teasingFrame(QWidget *parent, const char *frameName, const char *imageName,
                          const QColor &frameColour)
{
    LessonPanel *frame = panel(parent, frameName, frameColour, Bevel::Raised, Bevel::Lowered, 2)
                                 .size(teasingSize.width() + 2 * frameWidth,
                                       teasingSize.height() + 2 * frameWidth)
                                 .hidden();
    picture(frame, imageName, u"teasing_boy.png"_s)
            .at(frameWidth, frameWidth)
            .size(teasingSize.width(), teasingSize.height());
    return frame;
}

} // namespace nn
