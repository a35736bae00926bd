#pragma once
// Look-up of a company's operating units: the F5 list of the units and the check of a typed unit
// code. Units are kept in "\lav\base\unitop"; "\lav\base\unitop2" also holds the INPS position a
// unit is registered on, and is used in place of unitop when the company has a unit on the
// position asked for. Fields that name a productive unit accept only the units flagged so.

#include <cstdint>
#include <string>

#include "filing_desk/core/notifiche_vista.hpp"

namespace kal::toolbox {
class AISRecord;
}

namespace kal::desk {

// True when the company has a unit on the INPS position (number) in unitop2: any of its units
// for a unit code of 0, else that unit only. `record` (when given) receives the unit found. An
// archive that cannot be opened is told in two boxes and answers false.
bool fnEsisteUnitaPosizioneInps(int16_t codiceAzienda, int16_t codiceUnita, int16_t posizioneInps,
                                toolbox::AISRecord* record);

// Lists the units of the list (only productive units when asked, only those on the position when
// one is set) and writes their display columns: the kind of unit at 2049-2098 and the INPS
// registration number of the unit's position at 2099-2108.
class cFiltraUnitOp : public IRecordRead {
  public:
    bool AncheUnitProd = false;
    int16_t CodAzi = 0;
    int16_t PosINPS = 0;
    int OnRecordRead(toolbox::AISRecord& record) override;
};

class cVistaUniOper {
  public:
    int32_t CodAzi = 0;
    // True: only units flagged productive are valid and listed.
    bool AncheUnitProd = false;
    // The INPS position number; 0 or less for none. Set back to 0 when the company has no unit
    // on it.
    int16_t PosINPS = 0;

    // Shows the list from the unit `Codice`; a chosen line gives its unit code back in `Codice`.
    // Always 0; a call made while the list is already shown shows nothing.
    int32_t Show(int32_t& Codice);
    // True when `lCodice` is a valid unit for the settings; its description is then given in
    // `sDescrizione` (left unchanged otherwise).
    bool ValidazioneValoreEx(int32_t lCodice, std::string& sDescrizione);

  private:
    // Whether the position is used: the company has a unit on it, else it is cleared.
    bool conPosizione();
    bool inCorso_ = false;
};

}  // namespace kal::desk
