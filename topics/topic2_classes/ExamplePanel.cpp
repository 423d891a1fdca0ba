#include "ExamplePanel.h"

#include "Controls.h"

using namespace lesson;

namespace classes {

void ExampleLines::set(const QString &question1, const QString &answer1,
                       const QString &question2, const QString &answer2) const
{
    const std::pair<QLabel *, QString> texts[] = {{firstQuestion, question1},
                                                  {firstAnswer, answer1},
                                                  {secondQuestion, question2},
                                                  {secondAnswer, answer2}};
    for (const auto &[line, text] : texts) {
        line->setText(text);
        line->resize(line->sizeHint());
    }
}

ExampleLines addExampleLines(QWidget *examplePanel, const ExampleLineNames &n, int left)
{
    constexpr int indent = 24; // each answer stands under its question word
    return {
        label(examplePanel, n.firstQuestion, {}).at(left, 28),
        label(examplePanel, n.firstAnswer, {}).at(left + indent, 46).colour(Qt::red),
        label(examplePanel, n.secondQuestion, {}).at(left, 82),
        label(examplePanel, n.secondAnswer, {}).at(left + indent, 100).colour(Qt::red),
    };
}

} // namespace classes
