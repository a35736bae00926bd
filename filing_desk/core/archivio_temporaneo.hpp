#pragma once
// Temporary archives whose layout and keys their owner defines, and the single-record write or
// delete of the row dialogs of the agricultural and wage-supplement sections.
//
// `cCreaArchivio` asks its owner, through two handlers, for the fields of the record and for the
// keys; it builds the archive (replacing the files of an earlier one of the same name), opens it
// for reading and writing and binds the record to it. `CancellaArchivio` closes it and removes its
// files. Failures are shown in error boxes and told by the results.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::desk {

class cCreaArchivio {
  public:
    // Appends the fields of the layout to the record; resetting the pointer gives up.
    std::function<void(std::unique_ptr<toolbox::AISRecord>& Rec)> OnCreaArchivio;
    // Defines the keys with AggiungiChiave, the first call defining key 0.
    std::function<void()> OnAggiuntaChiavi;

    cCreaArchivio() = default;
    ~cCreaArchivio();
    cCreaArchivio(const cCreaArchivio&) = delete;
    cCreaArchivio& operator=(const cCreaArchivio&) = delete;

    // Builds `sNomeArchivio` (a path without extension; its ".dat" and ".idx" are the files) with
    // records of `NBytes` bytes (at most 32,767) and opens it. The open archive, or null; with
    // `bSiMsg` False the boxes of an empty name and of a failed open are not shown.
    toolbox::AISArchivio* CreaArchivio(std::string_view sNomeArchivio, int NBytes, bool bSiMsg);
    // Closes the archive and removes its files: true when one of the two was there. Without an
    // archive name (no creation yet, or already removed) a box says so and the answer is false.
    bool CancellaArchivio(bool bSiMsg);
    // One key over the named fields of the record, in key order: without duplicates for the
    // first key, with duplicates for every later one.
    void AggiungiChiave(const std::vector<std::string>& vArrayCampi);
    toolbox::AISRecord* Rec() const { return rec_.get(); }

  private:
    std::unique_ptr<toolbox::AISRecord> rec_;
    std::unique_ptr<toolbox::AISArchivio> archivio_;
    std::string nomeArchivio_;
    int chiavi_ = 0;
};

// Writes the record that `record` holds into the archive at `percorso` (added when its key is new,
// rewritten otherwise) or, with `cancella`, deletes the record of its key. True when done;
// otherwise an error box names the archive and the failure.
bool fnScriviCancellaRecordBrowse(std::string_view percorso, const toolbox::AISRecord* record,
                                  bool cancella);

// Removes the files of a work archive (`percorso` without extension: its ".dat", the database's
// companions and its ".idx"), after the record manager lets go of it. True when none is left.
bool fnCancellaFileArchivio(const std::string& percorso);

}  // namespace kal::desk
