#pragma once

#include <string>

#include "engine/os/local_date.h"

namespace gleam {

// Facts and requests that belong to the operating system.
class OsServices {
  public:
    virtual ~OsServices() = default;
    virtual std::string platform_name() const = 0;
    virtual LocalDate local_date(double unix_time) const;
    // Only fixed https addresses of the game itself are ever passed here.
    virtual bool open_url(const std::string& url) = 0;
    // The clipboard holds text only: a save export on its way to another computer, or back.
    // False when the text could not be placed there.
    virtual bool set_clipboard_text(const std::string& text) = 0;
    // Empty when the clipboard holds no text.
    virtual std::string clipboard_text() const = 0;
    virtual void quit() = 0;
    virtual bool quit_requested() const = 0;
};

}  // namespace gleam
