#include "filing_engine/posting/decontribuzione_sud_filtro.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/ricerca_codice_fiscale.hpp"
#include "filing_engine/posting/codice_incentivo_info_agg.hpp"
#include "filing_engine/posting/esclusioni_tele_ril.hpp"
#include "filing_engine/posting/sezioni_dm10.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace mt = pds::mtele;
namespace ril = pds::tele_ril;

constexpr int LD = LUNGHEZZA_DECIMALE_VOCE;
constexpr int SLOT = ril::RIL_CODICE.ripetizioni;
// The two amounts of a worker section's record.
constexpr int REC_IMPORTO_1 = 2342, REC_IMPORTO_2 = 2349;

bool sezioneAziendale(int sezione) {
    if (sezione >= 1 && sezione <= 11) return true;
    switch (sezione) {
        case 13:
        case 16:
        case 19:
        case 22:
        case 24:
            return true;
        default:
            return false;
    }
}
bool pseudoCodice(const char* slot, char seconda) {
    return slot[0] == '1' && slot[1] == seconda && slot[2] == ' ' && slot[3] == ' ';
}

struct RicercaCodice {
    const char* codice;
    Dec totale;
};

// The first slot of the record holding the code: a second-list "11" is passed over, a first-list
// "10" or "11" likewise.
int fnDecontribuzioneSud_ImportoCodice(const char* r, void* dati) {
    auto& ricerca = *static_cast<RicercaCodice*>(dati);
    for (int i = 0; i < SLOT; ++i) {
        const char* secondo = pds::posto(r, ril::RIL_CODICE, i);
        if (!pseudoCodice(secondo, '1') && std::memcmp(secondo, ricerca.codice, 4) == 0) {
            ricerca.totale += pds::dec(r, ril::RIL_IMPORTO, i);
            return 1;
        }
        const char* primo = pds::posto(r, ril::RIL_CODICE_DEBITO, i);
        if (pseudoCodice(primo, '0') || pseudoCodice(primo, '1')) continue;
        if (std::memcmp(primo, ricerca.codice, 4) == 0) {
            ricerca.totale += pds::dec(r, ril::RIL_IMPORTO_DEBITO, i);
            return 1;
        }
    }
    return 1;
}

// The two amounts of the item's record in its section archive.
bool importoSezione(int azienda, const char* mtele, const char* recordCodice, Dec* importo) {
    VoceDM10 v;
    std::memset(&v, 0, sizeof v);
    sbInizializzaVoceDM10(&v, nullptr, mtele);
    v.Azienda = azienda;
    v.Anno = pds::intero(mtele, mt::MT_ANNO);
    v.Mese = pds::intero(mtele, mt::MT_MESE);
    std::memcpy(v.Codice, recordCodice, 4);
    std::memcpy(v.RecordCodice, recordCodice, LUNGHEZZA_RECORD_CODICE_DM10);
    v.Sezione = pds::intero(recordCodice, pds::codm10::CDM_SEZIONE);
    v.Passo = 1;
    fnPathArchivioSezione(&v);
    if (v.PathArchivio[0] == '\0' || fnImpostaRecordSezione(&v) == 0) return false;
    isam::ArchivioAperto archivio(v.PathArchivio, 'r', 'm');
    if (!archivio) return false;
    const int lunghezza = archivio.lunghezzaRecord();
    if (lunghezza < REC_IMPORTO_2 + LD || lunghezza > LUNGHEZZA_RECORD_ARCHIVIO_VOCE) return false;
    std::vector<char> letto(v.RecordArchivio, v.RecordArchivio + lunghezza);
    for (int rc = archivio.leggiDaChiave(letto); rc == 0; rc = archivio.leggiSuccessivo(letto)) {
        const int confronto = fnConfrontaRecordSezione(&v, letto.data(), 0);
        if (confronto == 2) break;
        if (confronto == 1) {
            *importo = Dec::carica(letto.data() + REC_IMPORTO_1, LD) +
                       Dec::carica(letto.data() + REC_IMPORTO_2, LD);
            return true;
        }
    }
    return false;
}

}  // namespace

int fnDecontribuzioneSud_TeleRil_Filtra(int azienda, int dipendente, const char* mtele,
                                        const char* recordCodice, char* importo, int conImporto) {
    Dec().salva(importo, LD);
    const int anno = pds::intero(mtele, mt::MT_ANNO);
    const int mese = pds::intero(mtele, mt::MT_MESE);
    const char* posizione = pds::posto(mtele, mt::MT_POSIZIONE);
    const char* codice = recordCodice;
    if (sezioneAziendale(pds::intero(recordCodice, pds::codm10::CDM_SEZIONE))) {
        if (!conImporto) return 1;
        int numero = dipendente;
        if (numero == 0)
            numero = fnSezioneUniEmens_RicavaCodiceDipPAG(
                azienda, anno, pds::posto(mtele, mt::MT_LAVORATORE), 1, posizione);
        if (numero <= 0) return 1;
        RicercaCodice ricerca{codice, Dec()};
        fnScorriTeleRilDipendente(azienda, anno, mese, numero, posizione,
                                  fnDecontribuzioneSud_ImportoCodice, &ricerca);
        if (!ricerca.totale.zero()) {
            ricerca.totale.salva(importo, LD);
            return 1;
        }
    } else {
        Dec trovato;
        if (importoSezione(azienda, mtele, recordCodice, &trovato)) {
            trovato.salva(importo, LD);
            return 1;
        }
    }
    if (fnIsCodiceIncentivoInfoAgg(codice) == 1) {
        const bool turi = std::memcmp(codice, "TURI", 4) == 0;
        if (fnTotaleVociTeleRV(azienda, anno, mese, posizione, pds::posto(mtele, mt::MT_LAVORATORE),
                               -1, -1, codice, turi ? mese : 0, turi ? anno : 0, importo) == 1)
            return 1;
    }
    return 0;
}

}  // namespace kal::filing
