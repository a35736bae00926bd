#pragma once
// A descriptor set object (`PdsDescrittore`, the lighter `KalPdsLite` alike): opened by name, it
// gives the set's title and help file name and empty records of its layouts.
//
// Layout 0 is the set's own record (for "lavmente" the options record); layout n > 0 is the
// catalogue's blank layout n. Names in use elsewhere: NewRecord (RecordVuoto), TitoloProgramma
// (TitoloProcedura).

#include <memory>
#include <string>
#include <string_view>

#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/descrittori.hpp"

namespace kal::toolbox {

class PdsDescrittore {
  public:
    // Opens the set of that name from the descriptor source; True when opened. A set held before
    // is closed first.
    bool ApriDescrittore(std::string_view nome);
    bool Aperto() const { return layout0_ != nullptr; }
    const std::string& Nome() const { return nome_; }
    // Empty while no set is open.
    const std::string& TitoloProcedura() const { return titolo_; }
    const std::string& NomeHelp() const { return nomeHelp_; }

    // An empty record of layout n with its fields; null when no set is open or the layout is
    // unknown.
    std::unique_ptr<AISRecord> RecordVuoto(int numeroLayout) const;

    // Brings the open set in step with the descriptor source again, around every engine or
    // service run: a set that the source no longer holds is closed. True while the set is open.
    bool Sincronizza();
    void Chiudi();

  private:
    bool carica(const DefinizioneDescrittore* definizione);

    std::string nome_;
    std::string titolo_;
    std::string nomeHelp_;
    const pds::Tracciato* layout0_ = nullptr;
};

}  // namespace kal::toolbox
