#pragma once
// cListener: the relay through which a shown section tells the editor that it was shown and which
// help topic the focused field has. The editor hands one relay to every placed section.

#include <cstdint>
#include <functional>
#include <string>

namespace kal::desk::editor {

class cListener {
  public:
    std::function<void(const std::string& nomeSezione)> onAfterShow;
    std::function<void(const std::string& fileGuida, int16_t argomento,
                       const std::string& nomeSezione)>
        onRefreshHelp;

    void AferShow(const std::string& nomeSezione) const {
        if (onAfterShow) onAfterShow(nomeSezione);
    }
    void RefreshHelp(const std::string& fileGuida, int16_t argomento,
                     const std::string& nomeSezione) const {
        if (onRefreshHelp) onRefreshHelp(fileGuida, argomento, nomeSezione);
    }
};

}  // namespace kal::desk::editor
