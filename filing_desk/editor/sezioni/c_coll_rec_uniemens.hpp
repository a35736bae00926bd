#pragma once
// cCollRecUniemens: the buffers of a worker's records as they stood at one moment, under text
// keys, and the test whether a record changed since. Compared through a layout of a descriptor,
// the balancing-selection fields (which sections are ticked and filled) do not count, nor do
// fields a section appended to its own record.
//
// A comparison that cannot be made (a descriptor that does not open, a record that refuses the
// buffer) answers "changed" and is traced: the editor unticks a node whose records did not change,
// and a section whose record did change must never lose its tick that way.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace kal::toolbox {
class AISRecord;
}

namespace kal::desk::editor {

class cCollRecUniemens {
  public:
    // Stores the buffer under the key when both are not empty; a key already present raises
    // std::invalid_argument and stores nothing.
    void AddBuffer(const std::string& sBuffer, const std::string& sKey);
    int32_t Count() const { return static_cast<int32_t>(ordine_.size()); }
    // By key or by position from 1; an empty text when there is no such item.
    std::string Item(const std::variant<std::string, int32_t>& vIndex) const;
    bool IsBufferChanged(const toolbox::AISRecord* oRec, const std::string& sKeyRec,
                         const std::string& szDescrittore, int16_t nIndexRec) const;
    // The record's buffer, with the selection fields blanked when a descriptor and a layout are
    // given; an empty text for no record or a descriptor that does not open.
    std::string GetCleanBufferUniemens(const toolbox::AISRecord* oRec,
                                       const std::string& szDescrittore, int16_t nIndexRec) const;

  private:
    std::map<std::string, std::string> elementi_;
    std::vector<std::string> ordine_;
};

}  // namespace kal::desk::editor
