/*
 * Turns a marked-up string into placed letters, and draws them or answers questions about them.
 * Setters only mark the layout stale; Laid rebuilds it when it is next asked for, or when the
 * object's size has changed. Parse strips the tags into letters with a colour and a link, then
 * Arrange breaks and places them, at ever smaller sizes until they fit. Drawing, link lookup and
 * the ink box all go through Laid, so they agree on where each letter is.
 */
#include "platform/ui/Text.h"

#include <charconv>

#include "platform/Platform.h"
#include "platform/engine/Node.h"
#include "platform/ui/Font.h"
#include "platform/ui/Painter.h"

namespace {

constexpr Color kOutlineColor = Color::Hex(0x2e1433);
constexpr float kOutlineShare = 0.11f, kShadowShare = 0.06f;

Color NamedColor(std::string_view name, Color otherwise) {
  if (name == "white") return {};
  if (name == "green") return Color::Hex(0x9cf05a);
  if (name == "red") return Color::Hex(0xff6b62);
  if (name == "yellow") return Color::Hex(0xffdf5e);
  uint32_t rgb = 0;
  if (name.size() != 7 || name[0] != '#') return otherwise;
  std::from_chars(name.data() + 1, name.data() + 7, rgb, 16);
  return Color::Hex(rgb);
}

std::string_view TagValue(std::string_view tag) {
  // The tag comes without its closing bracket, so link="id" ends in the quote, and both quotes can
  // be cut off.
  tag.remove_prefix(tag.find('=') + 1);
  return tag.size() >= 2 && tag.front() == '"' ? tag.substr(1, tag.size() - 2) : tag;
}

}  // namespace

char32_t TakeLetter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The lead byte of UTF-8 tells the length, cut to what is left so that a broken end is not read
  // past. For c3 a9 the length is 2, the mask 0x1f leaves 3, and 3 << 6 | 0x29 gives 0xe9. The
  // text must not be empty.
  const size_t length = std::min<size_t>(lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4, text.size());
  char32_t letter = length == 1 ? lead : lead & (0x7f >> length);
  for (size_t i = 1; i < length; ++i) letter = letter << 6 | (text[i] & 0x3f);
  text.remove_prefix(length);
  return letter;
}

Text::Text(Words words, TextStyle style) : style_(style) { Set(std::move(words)); }

void Text::Set(Words words) {
  // Plain words clear the key, so a later change of language leaves them alone.
  key_ = words.isKey ? words.text : "";
  const std::string& text = words.isKey ? Tr(key_) : words.text;
  if (text == text_) return;
  text_ = text;
  stale_ = true;
}

// Letters carry their colour from Parse, so a new one needs a new layout. The |= keeps a mark that
// was already set.
void Text::SetColor(Color color) { stale_ |= std::exchange(style_.color, color) != color; }

void Text::OnLanguageChanged() {
  if (!key_.empty()) Set(Key(key_));
}

void Text::NameAfter(const char* field) {
  // The first name given stays. Only the pointer is kept, so the characters must outlive the
  // label.
  if (!field_) field_ = field;
}

std::string Text::Name() const { return field_ ? field_ : key_.empty() ? node().name : key_; }

const Text::Layout& Text::Laid() const {
  if (!std::exchange(stale_, false) && layout_.box == node().size) return layout_;
  layout_.box = node().size;
  Parse();
  float size = style_.size;
  const float smallest = style_.isAmount ? kSmallestAmountSize : kSmallestSize;
  // Parsing once is enough, as advances are stored per unit of size. From 32 the sizes tried are
  // 30, 28, 27 and so on down to the smallest, whose layout is kept even if it overflows.
  while ((layout_.overflows = !Arrange(size)) && size > smallest) {
    size = std::max(smallest, size - (size > 28 ? 2 : 1));
  }
  layout_.size = size;
  return layout_;
}

void Text::Parse() const {
  layout_.letters.clear();
  layout_.links.clear();
  Font& font = *Host().font;
  Color color = style_.color;
  int link = -1;
  for (std::string_view rest = text_; !rest.empty();) {
    // Any tag not matched below fails every test, and its '<' is taken as an ordinary letter.
    const std::string_view tag = rest.front() == '<' ? rest.substr(0, rest.find('>')) : "";
    if (tag.starts_with("<color=")) {
      color = NamedColor(TagValue(tag), style_.color);
    } else if (tag == "</color") {
      // Colours do not nest: a closing tag goes back to the label's own colour, not to that of an
      // outer tag.
      color = style_.color;
    } else if (tag.starts_with("<link=")) {
      link = static_cast<int>(layout_.links.size());
      layout_.links.emplace_back(TagValue(tag));
    } else if (tag == "</link") {
      link = -1;
    } else {
      const char32_t code = TakeLetter(rest);
      layout_.letters.push_back({code, color, link, code == '\n' ? 0 : font.Advance(code)});
      continue;
    }
    // Skips the tag and its '>'. A known tag that is never closed swallows the rest of the text,
    // and the minimum keeps this within bounds.
    rest.remove_prefix(std::min(tag.size() + 1, rest.size()));
  }
}

// Breaks the lines and places the letters. False if they do not fit the box at this size.
bool Text::Arrange(float size) const {
  std::vector<Letter>& letters = layout_.letters;
  const Vec2 box = layout_.box;
  const float lineHeight = size * Font::kLineHeight;
  bool fits = true;
  int lines = 0;
  for (size_t first = 0; first < letters.size(); ++lines) {
    size_t end = first, next = first;
    float width = 0, pen = 0;
    for (size_t i = first; i <= letters.size(); ++i) {
      const bool endsLine = i == letters.size() || letters[i].code == '\n';
      // An amount goes on one line, unless its power of ten has to go on the next.
      const bool beforePower = !endsLine && style_.isAmount && i > first && letters[i].code == 'E';
      if (endsLine || beforePower || (letters[i].code == ' ' && !style_.isAmount)) {
        // The line ends at the last break that still fitted. In a box of 100, a word of 60, a
        // space of 10 and a word of 50 reach 120, so the line keeps the first word and the second
        // starts the next. A first word that is too wide has no earlier break, so it is taken
        // whole and fails the width test below.
        if (pen > box.x && end > first) break;
        end = i;
        // A space or newline is dropped at the break, while the E of a power has to open the next
        // line.
        next = beforePower ? i : i + 1;
        width = pen;
        if (endsLine) break;
      }
      // Provisional, counted from the line's start. Letters beyond the chosen break are placed
      // again with the next line.
      letters[i].pen = {pen, -lines * lineHeight};
      pen += letters[i].advance * size;
    }
    fits &= width <= box.x;
    const float start = style_.align == Align::Left    ? -box.x / 2
                        : style_.align == Align::Right ? box.x / 2 - width
                                                       : -width / 2;
    for (size_t i = first; i < end; ++i) letters[i].pen.x += start;
    first = next;
  }
  // Centres the block from the top of the first line's capitals to the last line's baseline, so
  // descenders do not push the text up.
  const float lift = ((lines - 1) * lineHeight - size * Font::kCapHeight) / 2;
  for (Letter& letter : letters) letter.pen.y += lift;
  // A single line is checked for width only; its height counts once there are two.
  return fits && (lines <= 1 || (lines - 1) * lineHeight + size <= box.y);
}

std::optional<std::string> Text::LinkAt(Vec2 canvasPoint) const {
  const Layout& layout = Laid();
  const Vec2 point = node().ToCanvas().Undo(canvasPoint);
  for (const Letter& letter : layout.letters) {
    // The pen lies on the baseline, so the cell reaches a quarter of the size below it and 0.92
    // above, whatever the letter's shape.
    const Rect cell{letter.pen - Vec2{0, 0.25f} * layout.size, letter.pen + Vec2{letter.advance, 0.92f} * layout.size};
    if (letter.link >= 0 && cell.Contains(point)) return layout.links[letter.link];
  }
  return {};
}

Rect Text::InkBox() const {
  const Layout& layout = Laid();
  std::optional<Rect> ink;
  for (const Letter& letter : layout.letters) {
    if (letter.code <= ' ') continue;
    const Rect cell{letter.pen - Vec2{0, 0.25f} * layout.size, letter.pen + Vec2{letter.advance, 0.92f} * layout.size};
    ink = ink ? Rect{{std::min(ink->min.x, cell.min.x), std::min(ink->min.y, cell.min.y)},
                     {std::max(ink->max.x, cell.max.x), std::max(ink->max.y, cell.max.y)}}
              : cell;
  }
  return ink ? node().ToCanvas().Bounds(*ink) : Rect{};
}

void Text::Draw(Painter& painter, const Brush& brush) const {
  const Layout& layout = Laid();
  const auto paint = [&](float drop, float outline) {
    for (const Letter& letter : layout.letters) {
      if (letter.code <= ' ') continue;
      painter.PaintLetter(brush, letter.code, letter.pen - Vec2{0, drop}, layout.size, outline,
                          outline > 0 ? kOutlineColor : letter.color);
    }
  };
  if (style_.outlined) {
    // An amount shrunk below the size of words is clearer without the shadow, which would run its letters together.
    if (layout.size >= kSmallestSize) paint(layout.size * kShadowShare, layout.size * kOutlineShare);
    // All outlines are painted before the faces, so no letter's outline covers its neighbour's
    // face.
    paint(0, layout.size * kOutlineShare);
  }
  paint(0, 0);
}
