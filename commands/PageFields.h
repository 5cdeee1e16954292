#pragma once

#include <limits>

class COrbeluneDoc;
class CFixedPropertyPage;

// The controls of a settings page as a table: one row per control, in the
// order they stand on the page, each naming its control id, its text and the
// document member it edits. The page builds its controls, keeps its own copy
// of the values, shows them and checks them from the same rows, so a page is
// declared, not written.
//
// Radio buttons that follow one another and edit the same member form one
// group; the member holds the index of the selected button (its `value`).

enum class EPageField {
    Label,   // a static text
    Check,   // a check box: a flag
    Radio,   // one button of a group of options
    Integer, // an edit box for a whole number within a range
    Number,  // an edit box for a number within a range
    Button,  // a push button that acts on the page
};

struct SPageField {
    EPageField kind = EPageField::Label;
    int id = 0;              // control id; 0 for a label
    const char* text = "";   // the control's text; for an edit, the label before it
    const char* suffix = ""; // for an edit, the text after it ("thousand", "°")
    // The document member: a flag (check boxes of the object-class settings),
    // an int (options, whole numbers, and the preferences' check boxes) or a
    // double.
    bool COrbeluneDoc::*flag = nullptr;
    int COrbeluneDoc::*integer = nullptr;
    double COrbeluneDoc::*number = nullptr;
    int value = 0;           // a radio button's index in its group
    double minimum = 0.0;
    double maximum = 0.0;
    bool upDown = false;     // an Integer edit with wrapping arrows
    bool sameLine = false;   // placed to the right of the previous control
    // Placed in a second column, beside the row above: consecutive rows so
    // paired line their second controls up in a column.
    bool beside = false;
    bool indented = false;   // set in under the label above it
    bool gap = false;        // a little space above, to set groups apart
    void (*action)(CFixedPropertyPage&) = nullptr; // a Button's

    // Modifiers, so that a table row reads as one line.
    constexpr SPageField SameLine() const { SPageField f = *this; f.sameLine = true; return f; }
    constexpr SPageField Beside() const { SPageField f = *this; f.beside = true; return f; }
    constexpr SPageField Indented() const { SPageField f = *this; f.indented = true; return f; }
    constexpr SPageField Gap() const { SPageField f = *this; f.gap = true; return f; }
    constexpr SPageField Suffix(const char* text) const { SPageField f = *this; f.suffix = text; return f; }
    constexpr SPageField UpDown() const { SPageField f = *this; f.upDown = true; return f; }

    bool IsEdit() const { return kind == EPageField::Integer || kind == EPageField::Number; }
};

namespace PageField {

using D = COrbeluneDoc;

constexpr SPageField Label(const char* text)
{
    SPageField f;
    f.kind = EPageField::Label;
    f.text = text;
    return f;
}

constexpr SPageField Check(int id, const char* text, bool D::*member)
{
    SPageField f;
    f.kind = EPageField::Check;
    f.id = id;
    f.text = text;
    f.flag = member;
    return f;
}

// A check box over an int member that holds 0 or 1.
constexpr SPageField Check(int id, const char* text, int D::*member)
{
    SPageField f;
    f.kind = EPageField::Check;
    f.id = id;
    f.text = text;
    f.integer = member;
    return f;
}

constexpr SPageField Radio(int id, const char* text, int D::*member, int value)
{
    SPageField f;
    f.kind = EPageField::Radio;
    f.id = id;
    f.text = text;
    f.integer = member;
    f.value = value;
    f.indented = true;
    return f;
}

constexpr SPageField Integer(int id, const char* label, int D::*member, int minimum, int maximum)
{
    SPageField f;
    f.kind = EPageField::Integer;
    f.id = id;
    f.text = label;
    f.integer = member;
    f.minimum = minimum;
    f.maximum = maximum;
    return f;
}

constexpr SPageField Number(int id, const char* label, double D::*member, double minimum, double maximum)
{
    SPageField f;
    f.kind = EPageField::Number;
    f.id = id;
    f.text = label;
    f.number = member;
    f.minimum = minimum;
    f.maximum = maximum;
    return f;
}

constexpr SPageField Button(int id, const char* text, void (*action)(CFixedPropertyPage&))
{
    SPageField f;
    f.kind = EPageField::Button;
    f.id = id;
    f.text = text;
    f.action = action;
    return f;
}

} // namespace PageField
