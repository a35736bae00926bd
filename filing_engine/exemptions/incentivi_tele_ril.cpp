#include "filing_engine/exemptions/incentivi_tele_ril.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/decontribuzione_sud_filtro.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int SLOT = 40;
constexpr int CODICE_TABELLA_POSIZIONI = 65;
// mtele: year, month and position of the worker record.

// The exclusion byte of the DM10 record (its occurrence) that marks the codes deducted from
// `codice`; -1 for none.
int byteDeduzione(const char* codice) {
    struct Voce {
        const char* codice;
        int esclusione;
    };
    static constexpr Voce VOCI[] = {{"L903", 0},  {"L551", 1}, {"L904", 2}, {"L548", 3},
                                    {"L553", 4},  {"L906", 6}, {"L556", 7}, {"L233", 8},
                                    {"L234", 8},  {"L235", 8}, {"L236", 8}, {"L572", 9},
                                    {"L238", 10}, {"L239", 10}};
    for (const Voce& v : VOCI)
        if (std::memcmp(codice, v.codice, 4) == 0) return v.esclusione;
    return -1;
}

bool pseudoCodice(const char* c, const char* due) {
    return c[0] == due[0] && c[1] == due[1] && (c[2] == ' ' || c[2] == '\0');
}

bool vuoto(const char* c) {
    return c[0] == '\0' || std::memcmp(c, "    ", 4) == 0;
}

// The record's position is the given one, or cannot be read; any position when centralised.
class FiltroPosizione {
  public:
    FiltroPosizione(int azienda, const char* posizione)
        : azienda_(azienda),
          posizione_(posizione),
          accentrata_(fnLeggiPosizioneINPS_ConAccentramento(azienda, nullptr) == 1) {}
    bool conta(const char* r) const {
        if (accentrata_) return true;
        std::vector<char> p(LUNGHEZZA_POSIZIONE_INPS, 0);
        if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(r, pds::tele_ril::RIL_NUMERO_POSIZIONE),
                                                azienda_, CODICE_TABELLA_POSIZIONI,
                                                "/usr/pag/base/inps", p.data(), 1) != 1)
            return true;
        return std::memcmp(pds::posto(p.data(), pds::inps::IN_CODICE), posizione_, 10) == 0;
    }

  private:
    int azienda_;
    const char* posizione_;
    bool accentrata_;
};

// tele_ril open, for reading or updating, on the walk of its records 'A' of a month: the record,
// with room for the longest layout, starts as the key of the first of them.
class MeseTeleRil {
  public:
    MeseTeleRil(int azienda, int anno, int mese, int accesso)
        : nome_(percorsoArchivioLav(azienda, "tele_ril")),
          ril_(nome_, accesso, 'm'),
          anno_(anno),
          mese_(mese) {
        if (!ril_) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", ril_.errore(), nome_);
            return;
        }
        r_.assign(static_cast<std::size_t>(std::max(ril_.lunghezzaRecord(), LUNGHEZZA_RECORD)),
                  '\0');
        letto_ = std::span<char>(r_.data(), static_cast<std::size_t>(ril_.lunghezzaRecord()));
        pds::setTesto(r_.data(), pds::tele_ril::RIL_TIPO, "A");
        pds::setIntero(r_.data(), pds::tele_ril::RIL_ANNO, anno);
        pds::setIntero(r_.data(), pds::tele_ril::RIL_MESE, mese);
    }
    explicit operator bool() const { return static_cast<bool>(ril_); }
    int primo() { return ril_.leggiDaChiave(letto_); }
    int successivo() { return ril_.leggiSuccessivo(letto_); }
    // The record read is still one 'A' of the month.
    bool delMese() const {
        return pds::inizia(r_.data(), pds::tele_ril::RIL_TIPO, "A") &&
               pds::intero(r_.data(), pds::tele_ril::RIL_ANNO) == anno_ &&
               pds::intero(r_.data(), pds::tele_ril::RIL_MESE) == mese_;
    }
    char* record() { return r_.data(); }
    // Rewrites the record read; on failure shows the error and answers false.
    bool riscrivi() {
        if (ril_.riscrivi(letto_) == 0) return true;
        mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", ril_.errore(), nome_);
        return false;
    }

  private:
    std::string nome_;
    isam::ArchivioAperto ril_;
    int anno_, mese_;
    std::vector<char> r_;
    std::span<char> letto_;
};

}  // namespace

int fnTotaleAltriIncentiviTeleRil(int azienda, const char* mtele, int dipendente,
                                  const char* codice, char* totale) {
    const FiltroPosizione filtro(azienda, pds::posto(mtele, pds::mtele::MT_POSIZIONE));
    const int byte = byteDeduzione(codice);
    const int anno = pds::intero(mtele, pds::mtele::MT_ANNO),
              mese = pds::intero(mtele, pds::mtele::MT_MESE);
    MeseTeleRil ril(azienda, anno, mese, 'r');
    if (!ril) return -1;
    int esito = 0;
    core::Dec somma = campi::decimale(totale, 0);
    auto esamina = [&](const char* slot, const char* importo, bool debito) {
        if (vuoto(slot) || std::memcmp(slot, codice, 4) == 0 || pseudoCodice(slot, "11") ||
            (debito && pseudoCodice(slot, "10")))
            return;
        char valore[7];
        std::memcpy(valore, importo, 7);
        if (campi::decimale(valore, 0).zero() || byte < 0) return;
        VoceDM10 voce{};
        std::memcpy(voce.Codice, slot, 4);
        if (fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) != 1 ||
            !pds::inizia(voce.RecordCodice, pds::codm10::CDM_ESCLUSIONE, "X", byte))
            return;
        char filtrato[7];
        if (fnDecontribuzioneSud_TeleRil_Filtra(azienda, dipendente, mtele, voce.RecordCodice,
                                                filtrato, 0) == 0)
            return;
        labor::svc4::fnArrotondLire_EuroW32(valore, 0, statoCalcolo().gestioneEuro);
        somma += campi::decimale(valore, 0);
        esito = 1;
    };
    for (int rc = ril.primo(); rc == 0 && ril.delMese(); rc = ril.successivo()) {
        const char* r = ril.record();
        if (pds::intero(r, pds::tele_ril::RIL_DIPENDENTE) != dipendente || !filtro.conta(r))
            continue;
        for (int i = 0; i < SLOT; ++i) {
            esamina(pds::posto(r, pds::tele_ril::RIL_CODICE, i),
                    pds::posto(r, pds::tele_ril::RIL_IMPORTO, i), false);
            esamina(pds::posto(r, pds::tele_ril::RIL_CODICE_DEBITO, i),
                    pds::posto(r, pds::tele_ril::RIL_IMPORTO_DEBITO, i), true);
        }
    }
    campi::salvaDecimale(totale, 0, somma);
    return esito;
}

int fnMarcaCodiceTeleRil(int azienda, int anno, int mese, const char* posizione, int dipendente,
                         const char* codice, const char* importo) {
    const FiltroPosizione filtro(azienda, posizione);
    VoceDM10 voce{};
    std::memcpy(voce.Codice, codice, 4);
    const bool conClasse = fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) == 1;
    MeseTeleRil ril(azienda, anno, mese, 'u');
    if (!ril) return -1;
    int esito = 0;
    for (int rc = ril.primo(); rc == 0 && ril.delMese(); rc = ril.successivo()) {
        char* r = ril.record();
        if (!filtro.conta(r) ||
            (dipendente != 0 && pds::intero(r, pds::tele_ril::RIL_DIPENDENTE) != dipendente))
            continue;
        for (int i = 0; i < SLOT; ++i) {
            char* slot = pds::posto(r, pds::tele_ril::RIL_CODICE, i);
            if (!vuoto(slot) && std::memcmp(slot, codice, 4) != 0) continue;
            std::memcpy(slot, codice, 4);
            std::memcpy(pds::posto(r, pds::tele_ril::RIL_IMPORTO, i), importo, 7);
            if (conClasse)
                *pds::posto(r, pds::tele_ril::RIL_CLASSE, i) =
                    *pds::posto(voce.RecordCodice, pds::codm10::CDM_FLAG_QUADRATURA);
            if (esito == 0) esito = 1;
            break;
        }
        if (!ril.riscrivi()) esito = -1;
    }
    return esito;
}

}  // namespace kal::filing
