#include "web/access_log.hpp"

#include <algorithm>

namespace hahmot::web {

std::string loggable_path(std::string_view path)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string shown;
    std::size_t segment = 0;
    std::string_view first;
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        const std::string_view part = path.substr(at, slash - at);
        if (segment == 1) first = part;
        if (segment > 0) shown += '/';
        if (segment == 2 && (first == "t" || first == "gm")) {
            shown += "CODE";
        } else {
            for (const char ch : part) {
                const auto byte = static_cast<unsigned char>(ch);
                if (byte <= 0x20 || byte >= 0x7F || ch == '%') {
                    shown += {'%', hex[byte >> 4], hex[byte & 15]};
                } else {
                    shown += ch;
                }
            }
        }
        ++segment;
        at = slash + 1;
    }
    return shown;
}

}  // namespace hahmot::web
