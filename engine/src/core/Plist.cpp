#include "engine/core/Plist.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <pugixml.hpp>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/TextEncoding.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine::plist {

namespace {

// Deeper nesting than this is refused: no game file comes close, and it bounds the recursion.
constexpr int kMaxDepth = 256;

// A whitespace-only text that is an element's only child is kept, so <string> </string> reads as a
// space. An element's first text is kept in the element itself rather than in a child node: half
// the nodes, and most texts are then read without a walk.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol |
                                   pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;

// Whether an element's name is the expected one; inline, as element names are compared often.
bool named(const char* name, const char* expected) {
    for (; *expected != '\0'; ++name, ++expected) {
        if (*name != *expected)
            return false;
    }
    return *name == '\0';
}

// Turns a parsed document into values; the first fault found is kept in `error`.
class Reader {
public:
    std::string error;

    RefPtr<Dictionary> dictionary(pugi::xml_node node, int depth) {
        if (depth > kMaxDepth)
            return fail("nested too deeply");
        const std::vector<pugi::xml_node>& items = children(node, depth);
        if (!error.empty())
            return nullptr;
        if (items.size() % 2 != 0)
            return fail("a key without a value");
        std::vector<Dictionary::Entry> entries;
        entries.reserve(items.size() / 2);
        for (std::size_t i = 0; i < items.size(); i += 2) {
            if (!named(items[i].name(), "key"))
                return fail("a dictionary entry without a key");
            Value item = value(items[i + 1], depth + 1);
            if (!error.empty())
                return nullptr;
            entries.emplace_back(text(items[i]), std::move(item));
        }
        auto result = makeRef<Dictionary>();
        result->assign(std::move(entries));
        return result;
    }

private:
    // The child nodes of a dictionary or an array, gathered first so that the container can be
    // sized at once. One list per depth, reused from container to container.
    const std::vector<pugi::xml_node>& children(pugi::xml_node node, int depth) {
        std::vector<pugi::xml_node>& items = scratch_[depth];
        items.clear();
        // Text before the first child is kept in the container itself; only white space may be.
        const char* before = node.value();
        if (before[std::strspn(before, " \t\r\n")] != '\0')
            fail("text outside of an element");
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            items.push_back(child);
        }
        return items;
    }

    // The element's text: the text kept in the element, then its text and CDATA children (a
    // comment or CDATA section splits a text into pieces).
    static std::string text(pugi::xml_node node) {
        std::string joined = node.value();
        // Most elements hold their one text themselves and have no children to walk.
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                joined += child.value();
            }
        }
        return joined;
    }

    static std::string trimmed(std::string text) {
        constexpr const char* kSpace = " \t\r\n";
        text.erase(0, std::min(text.find_first_not_of(kSpace), text.size()));
        text.erase(text.find_last_not_of(kSpace) + 1);
        return text;
    }

    RefPtr<Array> array(pugi::xml_node node, int depth) {
        if (depth > kMaxDepth)
            return fail("nested too deeply");
        const std::vector<pugi::xml_node>& items = children(node, depth);
        if (!error.empty())
            return nullptr;
        auto result = makeRef<Array>();
        result->reserve(items.size());
        for (const pugi::xml_node item : items) {
            Value element = value(item, depth + 1);
            if (!error.empty())
                return nullptr;
            result->add(std::move(element));
        }
        return result;
    }

    // Dispatches on the first letter so that most names are told apart without a full compare.
    Value value(pugi::xml_node node, int depth) {
        const char* name = node.name();
        const auto is = [name](const char* expected) { return named(name, expected); };
        switch (name[0]) {
            case 's':
                if (is("string"))
                    return Value(text(node));
                break;
            case 'd':
                if (is("dict"))
                    return Value(dictionary(node, depth));
                if (is("date") || is("data"))
                    return Value(trimmed(text(node)));
                break;
            case 'a':
                if (is("array"))
                    return Value(array(node, depth));
                break;
            case 'i':
            case 'r':
                if (is("integer") || is("real"))
                    return Value(trimmed(text(node)));
                break;
            case 't':
                if (is("true"))
                    return Value(true);
                break;
            case 'f':
                if (is("false"))
                    return Value(false);
                break;
            default:
                break;
        }
        fail(node.type() == pugi::node_element ? "an unknown element <" + std::string(name) + ">"
                                               : std::string("text outside of an element"));
        return {};
    }

    std::nullptr_t fail(std::string reason) {
        if (error.empty())
            error = std::move(reason);
        return nullptr;
    }

    // Sized once: a list must not move while a caller further up walks it.
    std::vector<std::vector<pugi::xml_node>> scratch_ =
        std::vector<std::vector<pugi::xml_node>>(kMaxDepth + 1);
};

// The length of the character at the start of `bytes` when XML can carry it, else 0: valid UTF-8
// other than the non-characters U+FFFE and U+FFFF.
std::size_t xmlCharacterLength(const unsigned char* bytes, std::size_t size) {
    const std::size_t length = utf8SequenceLength(bytes, size);
    const bool nonCharacter =
        length == 3 && bytes[0] == 0xEF && bytes[1] == 0xBF && bytes[2] >= 0xBE;
    return nonCharacter ? 0 : length;
}

// Appends text with XML escaping. What XML cannot carry (control characters other than tab and
// newline, invalid UTF-8) becomes U+FFFD; a carriage return is written as a character reference
// so that it survives the reader's line-end normalisation. True when something was replaced.
bool appendEscaped(std::string& out, std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t plainFrom = 0;
    std::size_t i = 0;
    bool replaced = false;
    while (i < size) {
        const unsigned char c = bytes[i];
        const bool plain =
            (c >= 0x20 && c < 0x80 && c != '&' && c != '<' && c != '>') || c == '\t' || c == '\n';
        if (plain) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (const std::size_t length = xmlCharacterLength(bytes + i, size - i)) {
                i += length;
                continue;
            }
        }
        out.append(text.data() + plainFrom, i - plainFrom);
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\r':
                out += "&#13;";
                break;
            default:
                out += kReplacementCharacter;
                replaced = true;
                break;
        }
        plainFrom = ++i;
    }
    out.append(text.data() + plainFrom, size - plainFrom);
    return replaced;
}

// Whether two keys of the dictionary are written as the same text (they differ only in what
// XML cannot carry): the file would then hold one key twice.
bool keysCollide(const Dictionary& dictionary) {
    std::unordered_set<std::string> written;
    for (const auto& entry : dictionary.entries()) {
        std::string text;
        appendEscaped(text, entry.first);
        if (!written.insert(std::move(text)).second)
            return true;
    }
    return false;
}

// Writes values with one tab of indentation per level.
class Writer {
public:
    std::string out;
    // Why the text cannot be written; empty when it can.
    std::string fault;

    void dictionary(const Dictionary& dictionary, int depth) {
        if (depth > kMaxDepth) {
            fail("nested more than " + std::to_string(kMaxDepth) + " levels deep");
            return;
        }
        if (dictionary.empty()) {
            line(depth, "<dict/>");
            return;
        }
        line(depth, "<dict>");
        bool replaced = false;
        for (const auto& [key, item] : dictionary.entries()) {
            indent(depth + 1);
            out += "<key>";
            replaced = appendEscaped(out, key) || replaced;
            out += "</key>\n";
            value(item, depth + 1);
        }
        if (replaced && keysCollide(dictionary))
            fail("two keys differ only in characters XML cannot carry");
        line(depth, "</dict>");
    }

private:
    void fail(std::string reason) {
        if (fault.empty())
            fault = std::move(reason);
    }

    void indent(int depth) { out.append(static_cast<std::size_t>(depth), '\t'); }

    void line(int depth, std::string_view text) {
        indent(depth);
        out += text;
        out += '\n';
    }

    void array(const Array& array, int depth) {
        if (depth > kMaxDepth) {
            fail("nested more than " + std::to_string(kMaxDepth) + " levels deep");
            return;
        }
        if (array.empty()) {
            line(depth, "<array/>");
            return;
        }
        line(depth, "<array>");
        for (const Value& item : array)
            value(item, depth + 1);
        line(depth, "</array>");
    }

    void value(const Value& item, int depth) {
        if (const Dictionary* child = item.asDictionary()) {
            dictionary(*child, depth);
        } else if (const Array* child = item.asArray()) {
            array(*child, depth);
        } else {
            indent(depth);
            out += "<string>";
            appendEscaped(out, item.asString());
            out += "</string>\n";
        }
    }
};

void logFault(std::string_view source, std::string_view reason) {
    log("Plist %s not read: %.*s", logName(source).c_str(), static_cast<int>(reason.size()),
        reason.data());
}

// The values of a parsed document, or null with one log line naming `source`.
RefPtr<Dictionary> convert(const pugi::xml_document& document, const pugi::xml_parse_result& parsed,
                           std::string_view source) {
    if (!parsed) {
        logFault(source,
                 std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset));
        return nullptr;
    }
    pugi::xml_node root = document.document_element();
    if (named(root.name(), "plist")) {
        root = root.first_child();
        while (root && root.type() != pugi::node_element)
            root = root.next_sibling();
    }
    if (!root || !named(root.name(), "dict")) {
        logFault(source, "the root is not a dictionary");
        return nullptr;
    }
    Reader reader;
    RefPtr<Dictionary> result = reader.dictionary(root, 1);
    if (!reader.error.empty()) {
        logFault(source, reader.error);
        return nullptr;
    }
    return result;
}

bool isBinary(std::string_view text, std::string_view source) {
    if (!text.starts_with("bplist"))
        return false;
    logFault(source, "a binary property list");
    return true;
}

// The longest stretch of a reference quoted in a message.
constexpr std::size_t kQuotedReference = 16;

// The characters XML can carry.
bool isXmlCharacter(unsigned long code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Why the text is no XML, for a fault the parser lets through: a character reference to a
// character XML cannot carry (the parser would cut a text at "&#0;" without a word; a NUL byte
// it refuses itself). Comments, CDATA sections and processing instructions hold no references.
// Empty when there is no such fault.
std::string unreadableCharacter(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> kLiteral[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    std::size_t at = 0;
    while ((at = text.find_first_of("<&", at)) != std::string_view::npos) {
        const std::string_view rest = text.substr(at);
        const auto literal =
            std::find_if(std::begin(kLiteral), std::end(kLiteral),
                         [rest](const auto& pair) { return rest.starts_with(pair.first); });
        if (literal != std::end(kLiteral)) {
            const std::size_t end = text.find(literal->second, at + literal->first.size());
            if (end == std::string_view::npos)
                return {};
            at = end + literal->second.size();
            continue;
        }
        ++at;
        if (!rest.starts_with("&#"))
            continue;
        const bool hex = rest.size() > 2 && rest[2] == 'x';
        const std::size_t first = hex ? 3 : 2;
        const std::size_t end =
            std::min(rest.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789", first),
                     rest.size());
        // A reference the parser does not decode is left to it.
        if (end == first || end == rest.size() || rest[end] != ';')
            continue;
        unsigned long code = 0;
        const auto parsed =
            std::from_chars(rest.data() + first, rest.data() + end, code, hex ? 16 : 10);
        if (parsed.ec != std::errc() || !isXmlCharacter(code)) {
            return "the character reference " +
                   std::string(rest.substr(0, std::min(end + 1, kQuotedReference))) +
                   ", a character XML cannot carry";
        }
    }
    return {};
}

bool hasUnreadableCharacter(std::string_view text, std::string_view source) {
    const std::string fault = unreadableCharacter(text);
    if (fault.empty())
        return false;
    logFault(source, fault);
    return true;
}

}  // namespace

RefPtr<Dictionary> parse(std::string_view text, std::string_view source) {
    if (isBinary(text, source) || hasUnreadableCharacter(text, source))
        return nullptr;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_auto);
    return convert(document, parsed, source);
}

RefPtr<Dictionary> readFile(const std::string& path) {
    std::optional<std::string> text = Files::readText(path);
    if (!text) {
        logFault(path, "cannot open the file");
        return nullptr;
    }
    if (isBinary(*text, path) || hasUnreadableCharacter(*text, path))
        return nullptr;
    // The text read is ours to spend: the document is parsed inside it, with no copy.
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(
        text->data(), text->size(), kParseOptions, pugi::encoding_auto);
    return convert(document, parsed, path);
}

std::string write(const Dictionary& dictionary) {
    Writer writer;
    writer.out.reserve(4096);
    writer.out +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    writer.dictionary(dictionary, 0);
    if (!writer.fault.empty()) {
        log("Plist not written: %s", writer.fault.c_str());
        return {};
    }
    writer.out += "</plist>\n";
    return std::move(writer.out);
}

bool writeFile(const Dictionary& dictionary, const std::string& path) {
    const std::string text = write(dictionary);
    if (text.empty())
        return false;
    return Files::writeAtomically(path, text);
}

}  // namespace engine::plist
