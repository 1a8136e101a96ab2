/*
 * Builds a sprite sheet's frame list as XML property-list text in one string held in memory.
 * Rectangle numbers and root keys both go out through one helper as string elements, so a reader
 * finds text there and not number elements.
 */
#include "FrameList.h"

#include <sstream>

namespace assetgen {

namespace {

void keyAndText(std::ostringstream& out, const char* indent, const std::string& key,
                const std::string& text) {
    out << indent << "<key>" << key << "</key>\n" << indent << "<string>" << text << "</string>\n";
}

}  // namespace

std::string plistNumber(double value) {
    // A new stream has the default format, so 0.1234567 becomes 0.123457 and 12.0 becomes 12.
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string frameListPlist(const FrameList& list) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
    // With no frames the loop writes nothing, and the "frames" dict is still there, only empty.
    for (const FrameRect& frame : list.frames) {
        out << "\t\t<key>" << frame.name << "</key>\n\t\t<dict>\n";
        keyAndText(out, "\t\t\t", "x", std::to_string(frame.x));
        keyAndText(out, "\t\t\t", "y", std::to_string(frame.y));
        keyAndText(out, "\t\t\t", "w", std::to_string(frame.width));
        keyAndText(out, "\t\t\t", "h", std::to_string(frame.height));
        out << "\t\t</dict>\n";
    }
    out << "\t</dict>\n";
    for (const auto& [key, text] : list.properties) {
        keyAndText(out, "\t", key, text);
    }
    out << "</dict>\n</plist>\n";
    return out.str();
}

}  // namespace assetgen
