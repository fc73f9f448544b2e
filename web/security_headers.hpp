#pragma once

#include "web/http.hpp"

namespace hahmot::web {

/// The answer with the headers every answer carries: a content security
/// policy that allows an HTML page only its own inline style, and no
/// caching of a page whose address holds a code.
Response with_security_headers(Response response, bool carries_code);

}  // namespace hahmot::web
