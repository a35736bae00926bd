#include "filing_engine/declarants/tabella_importi_spettacolo.hpp"

#include <cstring>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/tabella_spettacolo.hpp"

namespace kal::filing {

namespace vs = pds::tabella_spettacolo;

void sbAzzeraTabellaImportiSpettacolo(char* tabella, int voci) {
    for (int i = 0; i < voci; ++i) {
        std::memset(pds::posto(tabella, vs::VS_CODICE, i), 0, vs::VS_CODICE.lunghezza);
        for (const pds::Campo* c : {&vs::VS_QUANTITA, &vs::VS_IMPORTO, &vs::VS_CONBASE,
                                    &vs::VS_CONAGG, &vs::VS_CONSOL, &vs::VS_AGEVOLAZIONE})
            pds::setDec(tabella, *c, core::Dec(), i);
        // The three 2-byte fields are cleared to zero bytes, the two codes among them too.
        for (const pds::Campo* c : {&vs::VS_45, &vs::VS_CODICE_AGEVOLAZIONE, &vs::VS_CODICE_37})
            std::memset(pds::posto(tabella, *c, i), 0, c->lunghezza);
        for (const pds::Campo* c :
             {&vs::VS_MESE, &vs::VS_QUALIFICA, &vs::VS_INIZIO, &vs::VS_FINE, &vs::VS_CODICE_TABQU})
            pds::setIntero(tabella, *c, 0, i);
        pds::setTesto(tabella, vs::VS_44, " ", i);
        pds::setTesto(tabella, vs::VS_TIPO_CONTRIBUZIONE, " ", i);
    }
}

}  // namespace kal::filing
