#include "filing_engine/posting/totali_sezione.hpp"

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/posting/aggiorna_file_ril_sal.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace da = pds::tele_da;

constexpr int LUNGHEZZA_DECIMALE = 7;
namespace ec = pds::evcig;
constexpr int CHIAVE_PERIODO = 1;

// True for an "AD" item whose code marks its small items for removal and whose amount is below
// 0.50.
bool voceADDaRimuovere(const char* record) {
    if (pds::dec(record, da::DA_BASE_AD) >= *Dec::daTesto("0.50")) return false;
    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, nullptr, nullptr);
    std::memcpy(voce.Codice, pds::posto(record, da::DA_CODICE_AD), 4);
    if (fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) != 1) return false;
    // Both marks of the code (133 and 134) set: its small debit items are removed.
    return pds::lettera(voce.RecordCodice, pds::codm10::CDM_FLAG_IMPONIBILE) == 'X' &&
           pds::lettera(voce.RecordCodice, pds::codm10::CDM_FLAG_IMPORTO) == 'X';
}

int segnaEventi(const char* contesto, const char* chiaveBusta, bool soloNovDic) {
    isam::ArchivioAperto evcig("evcig", 'u', 'a');
    if (!evcig || evcig.selezionaChiave(CHIAVE_PERIODO) != 0) return 0;
    const int anno = pds::intero(contesto, pds::parametri::PAR_ANNO);
    const int mese = pds::intero(contesto, pds::parametri::PAR_MESE);
    const int dipendente = pds::intero(chiaveBusta, pds::buste::BU_DIPENDENTE);
    std::vector<char> r(static_cast<std::size_t>(evcig.lunghezzaRecord()), 0);
    if (r.size() < static_cast<std::size_t>(ec::EC_RIFERIMENTO.fine())) return 0;
    // The event's year and month of the reset (232, 230), its employee (4) and kind (8).
    pds::setIntero(r.data(), ec::EC_ANNO_2, anno);
    pds::setIntero(r.data(), ec::EC_MESE_2, mese);
    for (int rc = evcig.leggiDaChiave(r); rc == 0; rc = evcig.leggiSuccessivo(r)) {
        if (pds::intero(r.data(), ec::EC_ANNO_2) != anno ||
            pds::intero(r.data(), ec::EC_MESE_2) != mese)
            break;
        if (pds::intero(r.data(), ec::EC_POSIZIONE) != dipendente) continue;
        const int tipo = pds::intero(r.data(), ec::EC_TIPO);
        if (soloNovDic && tipo != 11 && tipo != 12) continue;
        pds::setLettera(r, ec::EC_DICHIARATO, 'N');
        pds::setTesto(r.data(), ec::EC_RIFERIMENTO, "");
        if (evcig.riscrivi(r) != 0) {
            mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", evcig.errore(), "evcig");
            return -1;
        }
    }
    return 0;
}

}  // namespace

bool voceTeleRVAmmessa(const char* classe, int modo) {
    const std::string_view c(classe, 6);
    const auto inizia = [&](std::string_view prefisso) {
        return c.substr(0, prefisso.size()) == prefisso;
    };
    if (modo == 0) return c == "AUMMAS" || c == "MANMAS";
    if (modo == 1) {
        for (std::string_view v : {"FERIE", "IMPNEG", "IMNEFI", "DIMMAS", "DIMSTK", "ROL", "FRIBEN",
                                   "FRBDIM", "FRBMAS", "MANCE", "MANDIM"})
            if (inizia(v)) return true;
        return false;
    }
    return true;
}

int fnTotaleVociArchivioSezione(const char* archivio, int numeroTipi, const char* tipi,
                                const int32_t* offsetImporti, int azienda, char letteraSostitutiva,
                                int anno, int mese, const char* posizione, const char* lavoratore,
                                int primoIntero, int secondoIntero, char* totale, int modoVoci,
                                int solaLettura) {
    const std::string_view nome(archivio);
    const CampiArchivio c = campiArchivio(nome);
    const bool teleDA = nome == "tele_da";
    const bool aggiorna = teleDA && !solaLettura;
    const std::string percorso = percorsoArchivioLav(azienda, nome);
    isam::ArchivioAperto a(percorso, aggiorna ? 'u' : 'r', aggiorna ? 'a' : 'm');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), percorso);
        return 1;
    }
    std::vector<char> chiave;
    if (!preparaBufferArchivio(nome, a.lunghezzaRecord(), chiave)) return 1;
    // The layout's fields may lie past the stored length: the record operations see the stored
    // length only.
    const std::size_t lunghezza = static_cast<std::size_t>(a.lunghezzaRecord());
    std::vector<char> r(chiave.size());
    Dec somma = Dec::carica(totale, LUNGHEZZA_DECIMALE);
    int esito = 0;
    for (int t = 0; t < numeroTipi; ++t) {
        char tipo[2] = {tipi[3 * t], tipi[3 * t + 1]};
        if (letteraSostitutiva != ' ') tipo[1] = letteraSostitutiva;
        const int offsetImporto = offsetImporti[t];
        if (c.tipo >= 0) std::memcpy(chiave.data() + c.tipo, tipo, 2);
        if (c.anno >= 0) core::salvaInt16(chiave.data() + c.anno, static_cast<int16_t>(anno));
        if (c.mese >= 0) core::salvaInt16(chiave.data() + c.mese, static_cast<int16_t>(mese));
        if (c.posizione >= 0) std::memcpy(chiave.data() + c.posizione, posizione, 10);
        if (c.lavoratore >= 0) {
            if (lavoratore != nullptr)
                std::memcpy(chiave.data() + c.lavoratore, lavoratore, 16);
            else
                std::memset(chiave.data() + c.lavoratore, ' ', 16);
        }
        const int interi[3] = {primoIntero < 0 ? 0 : primoIntero,
                               secondoIntero < 0 ? 0 : secondoIntero, 0};
        for (int k = 0; k < 3; ++k)
            if (c.interi[k] >= 0)
                core::salvaInt16(chiave.data() + c.interi[k], static_cast<int16_t>(interi[k]));
        r = chiave;
        const std::span<char> registrato(r.data(), lunghezza);
        for (int rc = a.leggiDaChiave(registrato); rc == 0; rc = a.leggiSuccessivo(registrato)) {
            if ((c.tipo >= 0 && std::memcmp(r.data() + c.tipo, tipo, 2) != 0) ||
                (c.anno >= 0 && core::caricaInt16(r.data() + c.anno) != anno) ||
                (c.mese >= 0 && core::caricaInt16(r.data() + c.mese) != mese) ||
                (c.posizione >= 0 && std::memcmp(r.data() + c.posizione, posizione, 10) != 0) ||
                (lavoratore != nullptr && c.lavoratore >= 0 &&
                 std::memcmp(r.data() + c.lavoratore, lavoratore, 16) != 0))
                break;
            if (primoIntero != -1 && c.interi[0] >= 0 &&
                core::caricaInt16(r.data() + c.interi[0]) != primoIntero)
                continue;
            if (secondoIntero != -1 && c.interi[1] >= 0 &&
                core::caricaInt16(r.data() + c.interi[1]) != secondoIntero)
                continue;
            if (nome == "tele_rv" && tipo[0] == 'A' &&
                !voceTeleRVAmmessa(pds::posto(r.data(), pds::tele_rv::RV_DENOMINAZIONE), modoVoci))
                continue;
            if (teleDA && tipo[0] == 'Q' && tipo[1] == 'V' && pds::lettera(r, da::DA_QV_246) == 'X')
                continue;
            if (aggiorna && tipo[0] == 'A' && tipo[1] == 'D' && voceADDaRimuovere(r.data())) {
                pds::setDec(r.data(), da::DA_BASE_AD, Dec());
                pds::setDec(r.data(), da::DA_IMPORTO_AD, Dec());
                if (a.cancella(registrato) != 0) {
                    mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", a.errore(),
                                         percorso);
                    esito = 1;
                    break;
                }
                // The reconciliation follows the removal: the item is set to its cleared amount.
                char codice[5] = {};
                std::memcpy(codice, pds::posto(r.data(), da::DA_CODICE_AD), 4);
                fnAggiornaRilSalBase(azienda, anno, mese, posizione, lavoratore,
                                     primoIntero < 0 ? 0 : primoIntero, codice,
                                     pds::posto(r.data(), da::DA_IMPORTO_AD), 0);
            }
            somma += Dec::carica(r.data() + offsetImporto, LUNGHEZZA_DECIMALE);
        }
    }
    somma.salva(totale, LUNGHEZZA_DECIMALE);
    return esito;
}

int fnSegnaEventiCigNonDichiarati(const char* contesto, const char* chiaveBusta) {
    return segnaEventi(contesto, chiaveBusta, false);
}

int fnSegnaEventiCigNonDichiaratiNovDic(const char* contesto, const char* chiaveBusta) {
    return segnaEventi(contesto, chiaveBusta, true);
}

}  // namespace kal::filing
