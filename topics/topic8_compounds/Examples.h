#pragma once

#include <QStringView>

// The lesson's examples and test, in reading order.
namespace compounds {

// The question before each method's examples, and what it becomes once answered.
inline constexpr QStringView examplesQuestion = u"К примерам обратимся?";
inline constexpr QStringView toTheExamples = u"Обратимся к примерам.";

// A line of the first method: a coordinate word group (green) and the
// compound made from it, given in the first line, typed in the others.
//   "б) Культуры " + "плодовые и ягодные" + ". Культуры " + [плодово-ягодные]
struct CoordinateLine {
    QStringView start;
    QStringView group;
    QStringView middle;
    QStringView compound;
    const char *field; // nullptr where the compound is given
    const char *button;
};

inline constexpr CoordinateLine coordinateLines[] = {
        {u"а) Турнир по ", u"шахматам и шашкам", u". Турнир ", u"шахматно-шашечный", nullptr,
         nullptr},
        {u"б) Культуры ", u"плодовые и ягодные", u". Культуры ", u"плодово-ягодные", "Edit4",
         "Button2"},
        {u"в) Ветер с ", u"севера и запада", u". Ветер ", u"северо-западный", "Edit5", "Button3"},
        {u"г) Цвет ", u"жёлтый и зелёный", u". Цвет ", u"жёлто-зелёный", "Edit6", "Button4"},
        {u"д) Цвет ", u"серый, бурый и малиновый", u". Цвет ", u"серо-буро-малиновый", "Edit7",
         "Button5"},
        {u"е) Словарь ", u"русских и немецких", u" слов. Словарь ", u"русско-немецкий", "Edit8",
         "Button6"},
        {u"ж) Словарь ", u"немецких и русских", u" слов. Словарь ", u"немецко-русский", "Edit9",
         "Button7"},
        {u"з) Журнал ", u"общественный и политический", u". Журнал ", u"общественно-политический",
         "Edit10", "Button8"},
};

// A prompt of the second method: a thing described in a phrase, and the
// compound that names it, given for the first prompt, typed for the others.
struct SubordinatePrompt {
    const char *label;
    QStringView text;
    QStringView compound;
    const char *field;  // the given compound's label where there is no field
    const char *button; // nullptr where the compound is given
};

inline constexpr SubordinatePrompt subordinatePrompts[] = {
        {"Label3", u"Человек, который любит трудиться ->", u"трудолюбивый", "Label2", nullptr},
        {"Label5", u"Переезд через железную дорогу ->", u"железнодорожный", "Edit1", "Button14"},
        {"Label4", u"Учитель с громким голосом ->", u"громкоголосый", "Edit2", "Button15"},
        {"Label7", u"Ученик, стремящийся к цели ->", u"целеустремлённый", "Edit3", "Button16"},
        {"Label33", u"Девушка с синими глазами ->", u"синеглазая", "Edit11", "Button17"},
        {"Label34", u"Очки, защищающие от солнца ->", u"солнцезащитные", "Edit12", "Button18"},
        {"Label36", u"Вакцина против гриппа ->", u"противогриппозная", "Edit13", "Button19"},
};

// The three ways of writing that every list of the test offers.
inline constexpr QStringView together = u"слитно";
inline constexpr QStringView apart = u"раздельно";
inline constexpr QStringView hyphenated = u"через дефис";

// A row of the test's group box: a word in brackets and its list.
struct TestRow {
    const char *word;
    QStringView text;
    const char *list;
    QStringView expected;
};

inline constexpr TestRow testRows[] = {
        {"Label40", u"(чугуно)(литейный)", "ComboBox3", together},
        {"Label41", u"(синий)(пресиний)", "ComboBox4", hyphenated},
        {"Label42", u"(юго)(юго)(западный)", "ComboBox5", hyphenated},
        {"Label43", u"(трудно)(доступный)", "ComboBox6", together},
        {"Label44", u"(изжелта)(серый)", "ComboBox7", hyphenated},
        {"Label45", u"(широко)(плечий)", "ComboBox8", together},
        {"Label46", u"(добро)(порядочный)", "ComboBox9", together},
        {"Label47", u"(спортивно)(развлекательный)", "ComboBox10", hyphenated},
};

} // namespace compounds
