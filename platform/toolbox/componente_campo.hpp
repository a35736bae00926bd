#pragma once
// The bindable part of a record-bound control (`KalComponent`): it names the field it edits
// (`KalMacro`) and is told whenever the record's value of that field may have changed, so that
// the control shows the stored value again. The record layer knows nothing of widgets: the user
// interface implements this contract.

#include <string_view>

namespace kal::toolbox {

class ComponenteCampo {
  public:
    virtual ~ComponenteCampo() = default;
    // The record field the control edits, as the control names it (letter case ignored).
    virtual std::string_view NomeCampo() const = 0;
    // The field's stored value may have changed: a write through the record (also the
    // control's own commit), a new buffer, a clear or a read from the archive.
    virtual void CampoAggiornato() = 0;
};

}  // namespace kal::toolbox
