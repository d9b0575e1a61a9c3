// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/school_reading.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "calc/parameters.h"

namespace {

// Deeper trees are refused: a pupil's formula is far from it, and the printing and the reading
// go down a tree by recursion.
constexpr int kDeepest = 200;
// Brackets, signs and names nest deeper than the tree they give: a tree written out reads again.
constexpr int kDeepestNesting = 4 * kDeepest;

// Lies outside Unicode and above what four bytes can hold, so it equals no entry of the character
// tables.
constexpr char32_t kInvalid = 0xFFFFFFFF;

struct CodePoint {
    char32_t value = kInvalid;
    std::size_t length = 1;
};

// Reads one character by its lead byte: 110xxxxx, 1110xxxx and 11110xxx start two, three and four
// bytes, and each later byte adds six bits. π is CF 80: 0x0F shifted by six, plus 0, is 0x3C0. A
// broken or cut-off sequence gives kInvalid with length 1. The position must lie inside the text.
CodePoint Decode(std::string_view text, std::size_t at) {
    // The cast matters where char is signed: a byte above 0x7F would turn negative and pass for
    // ASCII in the first test.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return {};
    }
    // Checked before the loop, which would otherwise read past the end of a text cut inside a
    // character.
    if (at + length > text.size()) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return {};
        }
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    return {value, length};
}

enum class Kind {
    Number,
    Letter,    // x or a parameter
    Constant,  // π or e
    Function,  // a named function, √, ∛ or @
    Log,       // log, whose base follows
    Plus,
    Minus,
    Times,
    Divide,
    Caret,
    Superscript,  // an exponent written raised: ², ⁻¹, ˣ
    Subscript,    // a logarithm's base written lowered: ₂, ₐ
    Open,
    Close,
    Bar,
    Underscore,
    End,
};

// A raised or lowered script: a whole number, a letter or e, with a minus for a raised one.
struct Script {
    bool negative = false;
    Kind kind = Kind::Number;  // Number, Letter or Constant
    double value = 0;
    std::size_t letter = kArgumentLetter;
};

// The start and length are byte positions in the typed text, used for messages and for the marked
// place. Which of the other fields counts depends on kind: value for Number and Constant, letter
// for Letter, function for Function, script for Superscript and Subscript.
struct Token {
    Kind kind = Kind::End;
    std::size_t start = 0;
    std::size_t length = 0;
    double value = 0;
    std::size_t letter = kArgumentLetter;
    NamedFunction function = NamedFunction::Sin;
    Script script;
};

// Thrown at the first thing that cannot be read and caught in ReadSchoolText, so the methods
// between need not hand an error up.
struct Refused {
    SchoolRefusal refusal;
};

[[noreturn]] void Refuse(std::string message, std::size_t start, std::size_t length) {
    throw Refused{{std::move(message), {start, length}}};
}

std::string Quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

// Names are in lower case, as ReadLetters lowers the text before comparing. The function has a
// meaning only where kind is Function; the entries for log and pi just fill the field.
struct NameEntry {
    std::string_view name;
    Kind kind;
    NamedFunction function;
};

constexpr NameEntry kNames[] = {
    {"arcsin", Kind::Function, NamedFunction::Arcsin},
    {"arccos", Kind::Function, NamedFunction::Arccos},
    {"arctg", Kind::Function, NamedFunction::Arctg},
    {"arctan", Kind::Function, NamedFunction::Arctg},
    {"arcctg", Kind::Function, NamedFunction::Arcctg},
    {"arccot", Kind::Function, NamedFunction::Arcctg},
    {"sin", Kind::Function, NamedFunction::Sin},
    {"cos", Kind::Function, NamedFunction::Cos},
    {"tg", Kind::Function, NamedFunction::Tg},
    {"tan", Kind::Function, NamedFunction::Tg},
    {"ctg", Kind::Function, NamedFunction::Ctg},
    {"cot", Kind::Function, NamedFunction::Ctg},
    {"ln", Kind::Function, NamedFunction::Ln},
    {"lg", Kind::Function, NamedFunction::Lg},
    {"exp", Kind::Function, NamedFunction::Exp},
    {"sqrt", Kind::Function, NamedFunction::Sqrt},
    {"cbrt", Kind::Function, NamedFunction::Cbrt},
    {"abs", Kind::Function, NamedFunction::Abs},
    {"log", Kind::Log, NamedFunction::Ln},
    {"pi", Kind::Constant, NamedFunction::Sin},
};

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// A single letter's meaning: x (also X), a parameter, or e.
std::optional<Token> SingleLetter(char c) {
    Token token;
    if (c == 'x' || c == 'X') {
        token.kind = Kind::Letter;
        return token;
    }
    // Only the small letter is the constant, and it is tested before the parameters.
    if (c == 'e') {
        token.kind = Kind::Constant;
        token.value = std::numbers::e;
        return token;
    }
    if (const auto index = ParameterIndex(c)) {
        token.kind = Kind::Letter;
        token.letter = *index;
        return token;
    }
    return std::nullopt;
}

// A run of Latin letters as names and letters, the longest name first at each place.
void ReadLetters(std::string_view text, std::size_t start, std::size_t end,
                 std::vector<Token>& tokens) {
    const std::string_view run = text.substr(start, end - start);
    std::vector<Token> read;
    std::size_t at = 0;
    while (at < run.size()) {
        const NameEntry* best = nullptr;
        // Takes the longest entry that fits here: "arctgx" gives arctg and x, "xsinx" gives x, sin
        // and x. The size check comes first, so the comparison stays inside the run.
        for (const NameEntry& entry : kNames) {
            if (entry.name.size() > run.size() - at ||
                (best && best->name.size() >= entry.name.size())) {
                continue;
            }
            bool same = true;
            for (std::size_t i = 0; i < entry.name.size(); ++i) {
                same = same && Lower(run[at + i]) == entry.name[i];
            }
            if (same) {
                best = &entry;
            }
        }
        Token token;
        if (best) {
            token.kind = best->kind;
            token.function = best->function;
            token.value = std::numbers::pi;
            token.length = best->name.size();
        } else if (const auto letter = SingleLetter(run[at])) {
            token = *letter;
            // A lone letter gets a message listing the letters allowed; in a longer run the whole
            // run is named, so "foo" is refused as one unknown name and not as the letter f.
            token.length = 1;
        } else if (run.size() == 1) {
            Refuse("Буква " + Quoted(run) + " в формуле: можно x, a, b, c, k", start, 1);
        } else {
            Refuse("Неизвестное имя " + Quoted(run), start, run.size());
        }
        token.start = start + at;
        at += token.length;
        read.push_back(token);
    }
    tokens.insert(tokens.end(), read.begin(), read.end());
}

// A run of digits and separators as one number, so that a malformed one is named whole.
Token ReadNumber(std::string_view text, std::size_t start, std::size_t end, char separator) {
    const std::string_view run = text.substr(start, end - start);
    const std::size_t separators =
        std::count(run.begin(), run.end(), '.') + std::count(run.begin(), run.end(), ',');
    // With '.' as the separator a comma is refused at once, and the message shows the number with
    // a point: "1,5" as 1.5. With ',' as the separator both signs pass.
    if (separator == '.' && run.find(',') != std::string_view::npos) {
        std::string dotted(run);
        std::replace(dotted.begin(), dotted.end(), ',', '.');
        Refuse("В числе " + Quoted(run) + " дробная часть отделяется точкой: " + dotted, start,
               run.size());
    }
    if (separators > 1) {
        Refuse("В числе " + Quoted(run) + " лишний разделитель", start, run.size());
    }
    // The run has no digit at all, so it is a lone "." or ","; two or more separators were refused
    // above.
    if (run.size() == separators) {
        Refuse(Quoted(run) + " без цифр — не число", start, run.size());
    }
    // A number may start with its separator but not end with it: ".5" is 0.5, while "5." is
    // refused.
    if (separators == 1 && !IsDigit(run.back())) {
        Refuse("В числе " + Quoted(run) + " нет цифр после разделителя", start, run.size());
    }
    std::string dotted(run);
    // The comma must be replaced, because from_chars takes only a point, whatever the locale.
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    Token token;
    token.kind = Kind::Number;
    token.start = start;
    token.length = run.size();
    const auto [end_of_number, error] =
        std::from_chars(dotted.data(), dotted.data() + dotted.size(), token.value);
    // A value outside the range of double gives an error here and is refused, so it does not pass
    // on as infinity or zero.
    if (error != std::errc() || end_of_number != dotted.data() + dotted.size()) {
        Refuse("Число " + Quoted(run) + " слишком велико или слишком мало", start, run.size());
    }
    return token;
}

// What a raised or lowered character stands for.
struct ScriptCharacter {
    char32_t code;
    char meaning;  // a digit, '-', or a letter
};

constexpr ScriptCharacter kRaised[] = {
    {U'⁰', '0'}, {U'¹', '1'}, {U'²', '2'}, {U'³', '3'}, {U'⁴', '4'}, {U'⁵', '5'},
    {U'⁶', '6'}, {U'⁷', '7'}, {U'⁸', '8'}, {U'⁹', '9'}, {U'⁻', '-'}, {U'ˣ', 'x'},
    {U'ᵃ', 'a'}, {U'ᵇ', 'b'}, {U'ᶜ', 'c'}, {U'ᵏ', 'k'}, {U'ᵉ', 'e'},
};

// There is no lowered minus in this table, and no b or c, so such a base has to be written after
// '_'.
constexpr ScriptCharacter kLowered[] = {
    {U'₀', '0'}, {U'₁', '1'}, {U'₂', '2'}, {U'₃', '3'}, {U'₄', '4'}, {U'₅', '5'}, {U'₆', '6'},
    {U'₇', '7'}, {U'₈', '8'}, {U'₉', '9'}, {U'ₓ', 'x'}, {U'ₐ', 'a'}, {U'ₖ', 'k'}, {U'ₑ', 'e'},
};

template <std::size_t N>
std::optional<char> ScriptMeaning(const ScriptCharacter (&table)[N], char32_t code) {
    for (const ScriptCharacter& entry : table) {
        if (entry.code == code) {
            return entry.meaning;
        }
    }
    return std::nullopt;
}

// A run of script characters: an optional minus, then digits or one letter.
template <std::size_t N>
std::size_t ReadScript(std::string_view text, std::size_t start, const ScriptCharacter (&table)[N],
                       Token& token) {
    // The run is first spelled in plain characters, so that "⁻¹²" becomes "-12" and can be checked
    // and converted as ASCII.
    std::string meaning;
    std::size_t at = start;
    while (at < text.size()) {
        const CodePoint point = Decode(text, at);
        const auto character = ScriptMeaning(table, point.value);
        if (!character) {
            break;
        }
        meaning += *character;
        at += point.length;
    }
    token.start = start;
    token.length = at - start;
    Script& script = token.script;
    std::string_view body = meaning;
    if (!body.empty() && body.front() == '-') {
        script.negative = true;
        body.remove_prefix(1);
    }
    // The body is either digits only or one letter: "²³" is 23, while "ˣ²" and a lone "⁻" are
    // refused.
    const bool digits = !body.empty() && std::all_of(body.begin(), body.end(), IsDigit);
    if (digits) {
        script.kind = Kind::Number;
        std::from_chars(body.data(), body.data() + body.size(), script.value);
    } else if (body.size() == 1 && SingleLetter(body[0])) {
        const Token letter = *SingleLetter(body[0]);
        script.kind = letter.kind;
        script.value = letter.value;
        script.letter = letter.letter;
    } else {
        Refuse("Непонятный показатель " + Quoted(text.substr(start, token.length)), start,
               token.length);
    }
    return at;
}

struct CharacterEntry {
    char32_t code;
    Kind kind;
};

constexpr CharacterEntry kCharacters[] = {
    {U'+', Kind::Plus},     {U'-', Kind::Minus},    {U'−', Kind::Minus},
    {U'–', Kind::Minus},    {U'*', Kind::Times},    {U'·', Kind::Times},
    {U'×', Kind::Times},    {U'⋅', Kind::Times},    {U'/', Kind::Divide},
    {U'÷', Kind::Divide},   {U'^', Kind::Caret},    {U'(', Kind::Open},
    {U')', Kind::Close},    {U'|', Kind::Bar},      {U'_', Kind::Underscore},
    {U'π', Kind::Constant}, {U'√', Kind::Function}, {U'@', Kind::Function},
    {U'∛', Kind::Function},
};

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\u00A0' || code == U'\n' || code == U'\r';
}

// Splits the text from left to right, each branch moving past what it took. Numbers and Latin runs
// are told by a single byte, which works because bytes below 0x80 occur in UTF-8 only as whole
// ASCII characters. The list ends with an End token placed at the end of the text, so it is not
// empty even for an empty text, and Reader relies on that.
std::vector<Token> Tokens(std::string_view text, char separator) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (IsDigit(c) || c == '.' || c == ',') {
            std::size_t end = at;
            while (end < text.size() &&
                   (IsDigit(text[end]) || text[end] == '.' || text[end] == ',')) {
                ++end;
            }
            tokens.push_back(ReadNumber(text, at, end, separator));
            at = end;
            continue;
        }
        if (IsAsciiLetter(c)) {
            std::size_t end = at;
            while (end < text.size() && IsAsciiLetter(text[end])) {
                ++end;
            }
            ReadLetters(text, at, end, tokens);
            at = end;
            continue;
        }
        const CodePoint point = Decode(text, at);
        if (IsBlank(point.value)) {
            at += point.length;
            continue;
        }
        Token token;
        if (ScriptMeaning(kRaised, point.value)) {
            token.kind = Kind::Superscript;
            at = ReadScript(text, at, kRaised, token);
            tokens.push_back(token);
            continue;
        }
        if (ScriptMeaning(kLowered, point.value)) {
            token.kind = Kind::Subscript;
            at = ReadScript(text, at, kLowered, token);
            tokens.push_back(token);
            continue;
        }
        const auto entry =
            std::find_if(std::begin(kCharacters), std::end(kCharacters),
                         [&](const CharacterEntry& e) { return e.code == point.value; });
        if (entry == std::end(kCharacters)) {
            const std::string_view shown = text.substr(at, point.length);
            // This is the Cyrillic block. Its letters get their own message, as some look just
            // like Latin ones, "х" and "x" for instance.
            if (point.value >= 0x400 && point.value <= 0x4FF) {
                Refuse("Русская буква " + Quoted(shown) + " в формуле: пишите латинскими буквами",
                       at, point.length);
            }
            // A broken byte is not quoted, as it would make the message itself invalid UTF-8.
            Refuse(point.value == kInvalid ? "Непонятный знак" : "Непонятный знак " + Quoted(shown),
                   at, point.length);
        }
        token.kind = entry->kind;
        token.start = at;
        token.length = point.length;
        // Filled in for every sign but used by π alone, the one Constant here. In the same way
        // function serves the signs of kind Function, where '√' and '@' both give Sqrt.
        token.value = std::numbers::pi;
        token.function = point.value == U'∛' ? NamedFunction::Cbrt : NamedFunction::Sqrt;
        tokens.push_back(token);
        at += point.length;
    }
    Token end;
    end.start = text.size();
    tokens.push_back(end);
    return tokens;
}

// For each bar, how many bars follow it before its bracket closes.
std::vector<int> BarsAfter(const std::vector<Token>& tokens) {
    std::vector<int> after(tokens.size(), 0);
    // The tokens are gone through from the end, with one count for each bracket level entered in
    // that direction: a closing bracket starts a level and an opening one drops it. For "|x|x||"
    // the bars get 3, 2, 1 and 0.
    std::vector<int> counts{0};
    for (std::size_t i = tokens.size(); i-- > 0;) {
        switch (tokens[i].kind) {
            case Kind::Close:
                counts.push_back(0);
                break;
            case Kind::Open:
                // An opening bracket that has no closing one finds only the outermost count, which
                // has to stay for the bars before it.
                if (counts.size() > 1) {
                    counts.pop_back();
                }
                break;
            case Kind::Bar:
                after[i] = counts.back()++;
                break;
            default:
                break;
        }
    }
    return after;
}

// A bar is left out because it may close a modulus as well as open one, and signs are left out
// because after an operand they add or subtract. SideBySide deals with bars before it asks here.
bool StartsOperand(Kind kind) {
    switch (kind) {
        case Kind::Number:
        case Kind::Letter:
        case Kind::Constant:
        case Kind::Function:
        case Kind::Log:
        case Kind::Open:
            return true;
        default:
            return false;
    }
}

// Reads the tokens by recursive descent, with a method for each level, loosest first: Sum, Term,
// Product, Power, Primary. Each of them starts at the current token, moves past what it took and
// returns the index of its node, so children are stored before their parent. Refused may leave the
// counters in mid-course, so a second attempt needs a new Reader.
class Reader {
  public:
    Reader(std::string_view text, std::vector<Token> tokens, bool pairs_bars_ahead)
        : text_(text),
          tokens_(std::move(tokens)),
          bars_after_(BarsAfter(tokens_)),
          pairs_bars_ahead_(pairs_bars_ahead) {}

    // The index of the whole formula's node in nodes().
    int ReadAll() {
        if (Peek().kind == Kind::End) {
            Refuse("Введите формулу, например sin x", 0, 0);
        }
        const int root = Sum();
        if (Peek().kind == Kind::Close) {
            Refuse("Лишняя закрывающая скобка", Peek().start, Peek().length);
        }
        if (Peek().kind != Kind::End) {
            Unexpected();
        }
        return root;
    }

    const std::vector<Node>& nodes() const { return nodes_; }
    std::optional<SchoolNote>& note() { return note_; }

  private:
    const Token& Peek(std::size_t ahead = 0) const {
        // Clamped to the last token, so looking ahead past the end gives End.
        return tokens_[std::min(at_ + ahead, tokens_.size() - 1)];
    }
    // Not clamped: it may be called only after Peek has shown a token other than End. The
    // reference stays valid, as tokens_ does not change after construction.
    const Token& Take() { return tokens_[at_++]; }
    std::string_view TextOf(const Token& token) const {
        return text_.substr(token.start, token.length);
    }

    // Stores every node of the tree. A leaf has depth 1 and a parent one more than its deeper
    // child, kept in depths_ at the same index. Chains count too: a sum of 201 letters leans to
    // the left, has depth 201 and is refused.
    int Add(Node node) {
        int depth = 1;
        for (const int child : {node.first, node.second}) {
            if (child != kNoNode) {
                depth = std::max(depth, depths_[std::size_t(child)] + 1);
            }
        }
        if (depth > kDeepest) {
            Refuse("Формула слишком сложная: упростите её", 0, text_.size());
        }
        nodes_.push_back(node);
        depths_.push_back(depth);
        return int(nodes_.size()) - 1;
    }
    int Binary(NodeKind kind, char symbol, int first, int second) {
        Node node;
        node.kind = kind;
        node.symbol = symbol;
        node.first = first;
        node.second = second;
        return Add(node);
    }
    int Unary(NodeKind kind, int first, NamedFunction function = NamedFunction::Sin) {
        Node node;
        node.kind = kind;
        node.first = first;
        node.function = function;
        return Add(node);
    }
    int NumberNode(double value) {
        Node node;
        node.kind = NodeKind::Number;
        node.value = value;
        return Add(node);
    }
    int LetterNode(std::size_t letter) {
        Node node;
        node.kind = NodeKind::Letter;
        node.letter = letter;
        return Add(node);
    }
    // The constant e becomes a number node too, as it is held by its value. A raised −2 becomes a
    // Negate node over 2, the same as x^-2 gives.
    int ScriptNode(const Script& script) {
        const int body =
            script.kind == Kind::Letter ? LetterNode(script.letter) : NumberNode(script.value);
        return script.negative ? Unary(NodeKind::Negate, body) : body;
    }

    // Brackets, bars and signs go down by recursion; so deep a text is refused.
    struct Nested {
        explicit Nested(Reader& reader) : reader(reader) {
            // The depth check in Add cannot replace this one: nodes are added only as the
            // recursion comes back, and brackets add none, so a long row of opening brackets would
            // go down unchecked.
            if (++reader.nesting_ > kDeepestNesting) {
                Refuse("Формула слишком сложная: упростите её", 0, reader.text_.size());
            }
        }
        ~Nested() { --reader.nesting_; }
        Reader& reader;
    };

    [[noreturn]] void ExpectedOperand() {
        const Token& token = Peek();
        if (at_ == 0) {
            Refuse("Перед " + Quoted(TextOf(token)) + " нужно число, x или скобка", token.start,
                   token.length);
        }
        const Token& previous = tokens_[at_ - 1];
        // At the end of the text there is nothing to mark, so the token before is marked instead:
        // in "2+" it is the plus.
        const Token& marked = token.kind == Kind::End ? previous : token;
        Refuse("После " + Quoted(TextOf(previous)) + " нужно число, x или скобка", marked.start,
               marked.length);
    }

    // A token that cannot follow an operand where it stands.
    [[noreturn]] void Unexpected() {
        // Called only after an operand has been read, so at least one token is taken and the one
        // before this exists.
        const Token& token = Peek();
        const std::string shown = Quoted(TextOf(token));
        switch (token.kind) {
            case Kind::Number:
                Refuse("Между " + Quoted(TextOf(tokens_[at_ - 1])) + " и " + shown +
                           " нужен знак действия",
                       token.start, token.length);
            case Kind::Superscript:
                Refuse("Два показателя подряд: поставьте скобки", token.start, token.length);
            case Kind::Subscript:
                Refuse("Нижний индекс " + shown + " пишется только после log", token.start,
                       token.length);
            case Kind::Underscore:
                Refuse("Знак «_» пишется только после log", token.start, token.length);
            default:
                Refuse("Здесь нужен знак действия", token.start, token.length);
        }
    }

    // Whether a bar after an operand opens a modulus multiplied by what came before.
    bool BarOpensAfterOperand() const {
        // No modulus is open in this bracket, so the bar has nothing to close.
        if (open_bars_ == 0) {
            return true;
        }
        if (!pairs_bars_ahead_) {
            return false;
        }
        // The bar needs one closing bar for itself and one for each open modulus, hence open_bars_
        // + 1. In "|x|x||" the second bar has 2 bars after it with 1 modulus open, so it opens
        // another; the third is followed by a bar, which starts no operand, and so it closes.
        const Kind next = Peek(1).kind;
        return StartsOperand(next) && next != Kind::Number && bars_after_[at_] >= open_bars_ + 1;
    }

    // Whether the next token is an operand standing beside the one before: a product.
    bool SideBySide(bool stop_at_names) const {
        const Kind kind = Peek().kind;
        if (kind == Kind::Bar) {
            return BarOpensAfterOperand();
        }
        // In "sin x cos x" the argument of sin has to end at the name cos, which makes a product
        // of two functions.
        if (stop_at_names && (kind == Kind::Function || kind == Kind::Log)) {
            return false;
        }
        // Operands in a row multiply, but a number may not come second: "x 2" ends the product
        // here, and Unexpected then asks for an operator.
        return StartsOperand(kind) && kind != Kind::Number;
    }

    int Sum() {
        int left = Term();
        while (Peek().kind == Kind::Plus || Peek().kind == Kind::Minus) {
            const char symbol = Take().kind == Kind::Plus ? '+' : '-';
            // What has been read so far becomes the first child each time, so a − b − c is (a − b)
            // − c.
            left = Binary(NodeKind::Operation, symbol, left, Term());
        }
        return left;
    }

    // A sign takes the whole product after it: −2x is −(2x).
    int Term() {
        if (Peek().kind == Kind::Plus || Peek().kind == Kind::Minus) {
            Nested nested(*this);
            const bool minus = Take().kind == Kind::Minus;
            const int term = Term();
            return minus ? Unary(NodeKind::Negate, term) : term;
        }
        return Product();
    }

    // The sign after '*' or '/' covers one factor only: a/−b·c is (a/(−b))·c, where Term would
    // take b·c whole.
    int SignedFactor() {
        if (Peek().kind == Kind::Plus || Peek().kind == Kind::Minus) {
            Nested nested(*this);
            const bool minus = Take().kind == Kind::Minus;
            const int factor = SignedFactor();
            return minus ? Unary(NodeKind::Negate, factor) : factor;
        }
        return Power();
    }

    // Written operators and operands side by side have the same rank and group from the left, so
    // 1/2x is (1/2)·x. The positions kept on the way are byte offsets into the text; they gather
    // the pieces of such a quotient for the note.
    int Product() {
        const std::size_t start = Peek().start;
        int left = Power();
        // A quotient whose divisor is followed by operands side by side: the note's pieces.
        std::size_t slash = 0;
        std::size_t slash_end = 0;
        std::size_t divisor_end = 0;
        bool after_divisor = false;
        std::size_t beside_end = 0;
        const auto noted = [&] {
            // Only the first such quotient is noted. A beside_end past divisor_end means that at
            // least one operand stood beside the divisor.
            if (after_divisor && beside_end > divisor_end && !note_) {
                MakeNote(start, slash, slash_end, divisor_end, beside_end);
            }
            after_divisor = false;
        };
        while (true) {
            const Kind kind = Peek().kind;
            if (kind == Kind::Times || kind == Kind::Divide) {
                // An operator ends the run of operands beside the last divisor, so the note is
                // settled before a new quotient overwrites the positions.
                noted();
                const Token& op = Take();
                const int right = SignedFactor();
                left = Binary(NodeKind::Operation, kind == Kind::Times ? '*' : '/', left, right);
                if (kind == Kind::Divide) {
                    after_divisor = true;
                    slash = op.start;
                    slash_end = op.start + op.length;
                    // The token taken last is where the divisor ends, so a bracketed one is
                    // covered whole: in "1/(a+b)x" it is the closing bracket.
                    divisor_end = tokens_[at_ - 1].start + tokens_[at_ - 1].length;
                    beside_end = divisor_end;
                }
            } else if (SideBySide(false)) {
                left = Binary(NodeKind::Operation, '*', left, Power());
                beside_end = tokens_[at_ - 1].start + tokens_[at_ - 1].length;
            } else {
                break;
            }
        }
        noted();
        return left;
    }

    // For "1/2x" the pieces are 1, 2 and x: the note says that it is read as (1/2)·x and offers
    // 1/(2x). The marked range runs from the start of the product to the end of the last operand
    // beside the divisor.
    void MakeNote(std::size_t start, std::size_t slash, std::size_t slash_end,
                  std::size_t divisor_end, std::size_t beside_end) {
        const auto trimmed = [](std::string_view piece) {
            while (!piece.empty() && piece.back() == ' ') {
                piece.remove_suffix(1);
            }
            while (!piece.empty() && piece.front() == ' ') {
                piece.remove_prefix(1);
            }
            return std::string(piece);
        };
        const std::string dividend = trimmed(text_.substr(start, slash - start));
        const std::string divisor = trimmed(text_.substr(slash_end, divisor_end - slash_end));
        const std::string beside = trimmed(text_.substr(divisor_end, beside_end - divisor_end));
        const std::string whole(text_.substr(start, beside_end - start));
        note_ = SchoolNote{whole + " читается как (" + dividend + "/" + divisor + ")·" + beside +
                               "; для " + dividend + "/(" + divisor + beside + ") поставьте скобки",
                           {start, beside_end - start}};
    }

    // The power goes to the right: 2^3^2 is 2^9.
    int Power() {
        // A raised power binds before '^', so x²^3 is (x²)^3, while 2^x² is 2^(x²).
        const int base = Raised(Primary());
        if (Peek().kind != Kind::Caret) {
            return base;
        }
        Take();
        return Binary(NodeKind::Power, '^', base, Exponent());
    }

    // The sign takes all the powers after it: 2^-3^2 is 2^(−(3^2)). The call back to Power is what
    // groups '^' from the right.
    int Exponent() {
        if (Peek().kind == Kind::Plus || Peek().kind == Kind::Minus) {
            Nested nested(*this);
            const bool minus = Take().kind == Kind::Minus;
            const int exponent = Exponent();
            return minus ? Unary(NodeKind::Negate, exponent) : exponent;
        }
        return Power();
    }

    // An operand with the power written raised after it.
    int Raised(int base) {
        if (Peek().kind != Kind::Superscript) {
            return base;
        }
        const Script script = Take().script;
        return Binary(NodeKind::Power, '^', base, ScriptNode(script));
    }

    int Primary() {
        const Token& token = Peek();
        switch (token.kind) {
            case Kind::Number:
            case Kind::Constant:
                Take();
                return NumberNode(token.value);
            case Kind::Letter:
                Take();
                return LetterNode(token.letter);
            case Kind::Open:
                return Bracketed();
            case Kind::Bar:
                return Modulus();
            case Kind::Function:
            case Kind::Log:
                return Applied();
            default:
                ExpectedOperand();
        }
    }

    int Bracketed() {
        Nested nested(*this);
        const Token& open = Take();
        if (Peek().kind == Kind::Close) {
            Refuse("В скобках ничего нет", open.start, Peek().start + 1 - open.start);
        }
        // A bar inside a bracket cannot close a modulus opened outside it, so the count starts
        // from 0 here and is put back after: in "|(x|y|)|" the bar after x opens a modulus.
        const int outer_bars = std::exchange(open_bars_, 0);
        const int inside = Sum();
        open_bars_ = outer_bars;
        if (Peek().kind == Kind::End) {
            Refuse("Не хватает закрывающей скобки", open.start, open.length);
        }
        if (Peek().kind != Kind::Close) {
            Unexpected();
        }
        Take();
        return inside;
    }

    int Modulus() {
        Nested nested(*this);
        const Token& open = Take();
        if (Peek().kind == Kind::End) {
            Refuse("Не хватает закрывающей черты «|»", open.start, open.length);
        }
        // Counted until the closing bar is taken, so that BarOpensAfterOperand knows whether a bar
        // met on the way has something to close.
        ++open_bars_;
        const int inside = Sum();
        if (Peek().kind != Kind::Bar) {
            if (Peek().kind == Kind::End || Peek().kind == Kind::Close) {
                Refuse("Не хватает закрывающей черты «|»", open.start, open.length);
            }
            Unexpected();
        }
        Take();
        --open_bars_;
        return Unary(NodeKind::Function, inside, NamedFunction::Abs);
    }

    // What a logarithm's base may be: a number, a letter, a constant or a bracket.
    int Base(const Token& log) {
        if (Peek().kind == Kind::Subscript) {
            return ScriptNode(Take().script);
        }
        if (Peek().kind != Kind::Underscore) {
            Refuse("У логарифма " + Quoted(TextOf(log)) +
                       " нет основания: пишите log_2 x, lg x или ln x",
                   log.start, log.length);
        }
        Take();
        switch (Peek().kind) {
            case Kind::Number:
            case Kind::Constant:
            case Kind::Letter:
            case Kind::Open:
                // Primary is called and not Power, so that in log_2^3 x the power belongs to the
                // logarithm: the base is 2 and the result is (log_2 x)^3.
                return Primary();
            default:
                Refuse("После «_» нужно основание логарифма: число, буква или скобка",
                       Peek().kind == Kind::End ? tokens_[at_ - 1].start : Peek().start,
                       Peek().kind == Kind::End ? tokens_[at_ - 1].length : Peek().length);
        }
    }

    // A function's name with what it applies to.
    int Applied() {
        // The parts are taken in the order they are written: name, base, power on the name,
        // argument. The power is then built over the applied function, so sin²x is (sin x)². A
        // power after a bracketed argument is left to the caller, so sin(x)² gives the same, while
        // sin x² is sin(x²).
        Nested nested(*this);
        const Token& name = Take();
        const int base = name.kind == Kind::Log ? Base(name) : kNoNode;
        // The function's own power: sin²x, sin^2 x.
        std::optional<Script> raised;
        // 0 can stand for no caret, as the name comes before it and a real index is at least 1.
        std::size_t caret = 0;
        if (Peek().kind == Kind::Superscript) {
            raised = Take().script;
        } else if (Peek().kind == Kind::Caret) {
            caret = at_;
            Take();
        }
        int exponent = kNoNode;
        if (caret != 0) {
            switch (Peek().kind) {
                case Kind::Number:
                case Kind::Constant:
                case Kind::Letter:
                case Kind::Open:
                    // Only one operand is taken, so that sin^2 x leaves x for the argument. A
                    // signed power needs brackets: sin^(-1) x.
                    exponent = Primary();
                    break;
                default:
                    ExpectedOperand();
            }
        }
        const int argument = Argument();
        int applied = base != kNoNode ? Binary(NodeKind::Logarithm, 0, base, argument)
                                      : Unary(NodeKind::Function, argument, name.function);
        if (raised) {
            // Stored after the argument, whereas an exponent after '^' is stored before it;
            // InEvaluationOrder later brings both to one order.
            exponent = ScriptNode(*raised);
        }
        if (exponent != kNoNode) {
            applied = Binary(NodeKind::Power, '^', applied, exponent);
        }
        return applied;
    }

    // A bracket alone, or the product that follows up to an operator or another function.
    int Argument() {
        // A bracket right after the name is the whole argument, so sin(x)y is sin(x)·y.
        if (Peek().kind == Kind::Open) {
            return Bracketed();
        }
        if (Peek().kind == Kind::Plus || Peek().kind == Kind::Minus) {
            Nested nested(*this);
            const bool minus = Take().kind == Kind::Minus;
            const int argument = Argument();
            return minus ? Unary(NodeKind::Negate, argument) : argument;
        }
        // Takes operands side by side but no written operator: sin 2x is sin(2x), while sin x/2 is
        // (sin x)/2.
        int left = Power();
        while (SideBySide(true)) {
            left = Binary(NodeKind::Operation, '*', left, Power());
        }
        return left;
    }

    std::string_view text_;
    std::vector<Token> tokens_;
    // Members are initialised in the order they are declared, and this one is built from tokens_,
    // so it has to stay after it.
    std::vector<int> bars_after_;
    bool pairs_bars_ahead_;
    std::size_t at_ = 0;
    // Counts the moduli opened in the current bracket and not yet closed.
    int open_bars_ = 0;
    int nesting_ = 0;
    std::vector<Node> nodes_;
    std::vector<int> depths_;
    std::optional<SchoolNote> note_;
};

// The nodes children first, first before second, from the root down: the order evaluating
// needs, and one order for one tree whatever way it was read.
std::vector<Node> InEvaluationOrder(const std::vector<Node>& nodes, int root) {
    std::vector<Node> ordered;
    ordered.reserve(nodes.size());
    std::vector<int> placed(nodes.size(), kNoNode);
    // A node is pushed twice: first to send its children ahead, then, with the flag set, to be
    // placed once they are. The explicit stack takes the place of recursion.
    std::vector<std::pair<int, bool>> stack{{root, false}};
    while (!stack.empty()) {
        // Copied and not bound by reference, because the entry is popped on the next line.
        const auto [index, children_done] = stack.back();
        stack.pop_back();
        const Node& node = nodes[std::size_t(index)];
        if (!children_done) {
            stack.push_back({index, true});
            // The second child goes in before the first, so the first comes off the stack and is
            // placed earlier.
            for (const int child : {node.second, node.first}) {
                if (child != kNoNode) {
                    stack.push_back({child, false});
                }
            }
            continue;
        }
        Node moved = node;
        // The child indices are translated into the new list, where both children already have
        // their places. For sin^2 x the stored order 2, x, sin, ^ becomes x, sin, 2, ^, the same
        // as for sin²x.
        for (int* child : {&moved.first, &moved.second}) {
            if (*child != kNoNode) {
                *child = placed[std::size_t(*child)];
            }
        }
        ordered.push_back(moved);
        placed[std::size_t(index)] = int(ordered.size()) - 1;
    }
    return ordered;
}

FunctionTree TreeOf(std::string_view text, char separator, const std::vector<Node>& nodes,
                    int root) {
    FunctionTree tree;
    tree.nodes = InEvaluationOrder(nodes, root);
    tree.text = std::string(text);
    tree.separator = separator;
    tree.rounding = Rounding::Double;
    std::array<bool, kParameterCount> used{};
    for (const Node& node : tree.nodes) {
        if (node.kind == NodeKind::Letter) {
            if (node.letter == kArgumentLetter) {
                tree.uses_argument = true;
            } else {
                used[node.letter] = true;
            }
        }
    }
    // Going through the flags in table order lists each parameter once and in a fixed order,
    // however often and wherever it occurs in the formula.
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        if (used[i]) {
            tree.parameters.push_back(kParameterLetters[i]);
        }
    }
    return tree;
}

}  // namespace

// Gives either a tree, sometimes with a note, or a refusal; Refused does not leave this function.
// The text is cut into tokens once, but may be read twice, each time by a new Reader with its own
// copy of the tokens.
SchoolReading ReadSchoolText(std::string_view text, char separator) {
    SchoolReading reading;
    std::vector<Token> tokens;
    try {
        tokens = Tokens(text, separator);
    } catch (const Refused& refused) {
        reading.refusal = refused.refusal;
        return reading;
    }
    // Bars are paired as they come; only a text that does not read so is read again pairing
    // each bar with those ahead, so that "|x|x||" is |x·|x||.
    const bool has_bars = std::any_of(tokens.begin(), tokens.end(),
                                      [](const Token& token) { return token.kind == Kind::Bar; });
    for (const bool pairs_bars_ahead : {false, true}) {
        // Without bars both ways read alike, so a second reading could only end in the same
        // refusal.
        if (pairs_bars_ahead && !has_bars) {
            break;
        }
        Reader reader(text, tokens, pairs_bars_ahead);
        try {
            const int root = reader.ReadAll();
            reading.tree = TreeOf(text, separator, reader.nodes(), root);
            reading.note = reader.note();
            reading.refusal.reset();
            return reading;
        } catch (const Refused& refused) {
            // If both ways fail, the refusal of the first one is kept, as it speaks of the bars
            // paired in the order they come.
            if (!reading.refusal) {
                reading.refusal = refused.refusal;
            }
        }
    }
    return reading;
}
