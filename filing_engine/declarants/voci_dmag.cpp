#include "filing_engine/declarants/voci_dmag.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/cig_eventi.hpp"
#include "filing_engine/declarants/supporto_dmag.hpp"
#include "filing_engine/exemptions/esoneri_importi.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/cella_evento_dmag.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace cau = pds::causa;
namespace pr = pds::pres;
namespace lf = labor::files;
namespace par = pds::parametri;
using core::Dec;

constexpr int VOCI = 40;
constexpr const char* PERCORSO_CAUSALI = "/usr/pag/base/causa";
// Record kind of the pay-item table.
constexpr char TABELLA_CAUSALI = ' ';
constexpr int VOCI_PROPRIE = bu::BU_VOCE_IMPORTO.ripetizioni;
// Qualification table.
constexpr int CODICE_TABELLA_QUALIFICHE = 50;
// Date output of the CONOR items: an event cell.
namespace ce = pds::cella_evento_dmag;

// The payslip's pay items with their definitions, read once per call.
class VociBusta {
  public:
    // From the payslip's pay-item record; `letto()` false when it cannot be read.
    explicit VociBusta(const char* busta) : voci_(lf::LUNGHEZZA_RECORD_BUSTA, '\0') {
        letto_ = lf::fnLAVLeggiRecordCausaleW32(busta, voci_.data(), lf::MODO_LEGGI, 0) == 0;
        if (letto_) carica(voci_.data());
    }
    // From a pay-item record already read.
    explicit VociBusta(const char* causali, bool) : letto_(causali != nullptr) {
        if (letto_) carica(causali);
    }

    bool letto() const { return letto_; }

    struct Voce {
        int indice;
        int codice;
        const char* definizione;
        const char* causali;
        Dec importo() const { return pds::dec(causali, cb::CB_IMPORTO, indice); }
        Dec quantita() const { return pds::dec(causali, cb::CB_QUANTITA, indice); }
        const char* personalizzazione() const { return pds::posto(definizione, cau::CA_CLASSE); }
        bool sottocodice(const char* codice4) const {
            return std::memcmp(pds::posto(definizione, cau::CA_CODICE_DM10), codice4, 4) == 0;
        }
    };
    const std::vector<Voce>& voci() const { return elenco_; }

  private:
    void carica(const char* causali) {
        causali_ = causali;
        isam::ArchivioAperto tabella(PERCORSO_CAUSALI, 'r', 'm');
        if (!tabella) return;
        const std::size_t lunghezza = static_cast<std::size_t>(tabella.lunghezzaRecord());
        for (int i = 0; i < VOCI; ++i) {
            const int codice = pds::intero(causali, cb::CB_CODICE, i);
            if (codice == 0) break;
            std::vector<char> r(std::max<std::size_t>(lunghezza, cau::tracciato.lunghezza), '\0');
            *pds::posto(r.data(), cau::CA_TIPO) = TABELLA_CAUSALI;
            core::salvaInt16(pds::posto(r.data(), cau::CA_CODICE), static_cast<int16_t>(codice));
            if (tabella.leggiEsatto(std::span<char>(r.data(), lunghezza)) != 0) continue;
            definizioni_.push_back(std::move(r));
            elenco_.push_back({i, codice, nullptr, causali_});
        }
        for (std::size_t k = 0; k < elenco_.size(); ++k)
            elenco_[k].definizione = definizioni_[k].data();
    }

    std::vector<char> voci_;
    const char* causali_ = nullptr;
    bool letto_ = false;
    std::vector<std::vector<char>> definizioni_;
    std::vector<Voce> elenco_;
};

// Five-letter codes match every personalisation that begins with them.
bool personalizzazione(const char* p, std::string_view codice) {
    return std::memcmp(p, codice.data(), codice.size()) == 0;
}
bool unaDi(const char* p, std::initializer_list<std::string_view> codici) {
    return std::any_of(codici.begin(), codici.end(),
                       [p](std::string_view c) { return personalizzazione(p, c); });
}
bool senzaPersonalizzazione(const char* p) {
    return std::all_of(p, p + cau::CA_CLASSE.lunghezza,
                       [](char c) { return c == ' ' || c == '\0'; });
}

void aggiungi(char* totale, Dec valore) {
    if (totale == nullptr) return;
    campi::salvaDecimale(totale, 0, campi::decimale(totale, 0) + valore);
}

int totaleVoci(const char* busta, std::string_view codice, char* totale) {
    VociBusta voci(busta);
    int trovato = 0;
    for (const auto& v : voci.voci()) {
        if (!personalizzazione(v.personalizzazione(), codice)) continue;
        aggiungi(totale, v.importo());
        trovato = 1;
    }
    return trovato;
}

bool gruppoPreavviso(const char* p) {
    return unaDi(p, {"PREAV", "RITTFR", "ARDMAG", "DET13P", "DET14P", "DET15P", "DET16P", "DETR13",
                     "DETR14", "DETR15", "DETR16", "DAN13P", "DAN14P", "DAN15P", "DAN16P", "DANT13",
                     "DANT14", "DANT15", "DANT16"});
}

int annoDi(int32_t giorno) {
    return core::dataDaNumero(giorno).anno;
}
// The run period as year x 100 + month.
int periodoRun(const char* parametri) {
    return pds::intero(parametri, par::PAR_ANNO) * 100 + pds::intero(parametri, par::PAR_MESE);
}

// Outside the window of July 2022 to June 2023 unless both the run period and the hiring date
// lie in it.
bool fuoriFinestraLuglio2022Giugno2023(const char* parametri, int32_t assunzione) {
    const int periodo = periodoRun(parametri);
    const bool periodoDentro = periodo >= 202207 && periodo <= 202306;
    const bool assuntoDentro = assunzione >= core::numeroGiorno(2022, 7, 1) &&
                               assunzione <= core::numeroGiorno(2023, 6, 30);
    return !(periodoDentro && assuntoDentro);
}

int esonero2021_2022(const char* parametri, const char* busta, int tipoEsonero, int primo) {
    if (tipoEsonero != primo && tipoEsonero != primo + 1) return 0;
    const int32_t assunzione = pds::data(busta, bu::BU_DATA_ASSUNZIONE);
    const int anno = annoDi(assunzione);
    if (anno == 2021) return periodoRun(parametri) >= 202110 ? 1 : 0;
    if (anno == 2022) return fuoriFinestraLuglio2022Giugno2023(parametri, assunzione) ? 1 : 0;
    return 0;
}

int esonero2023(const char* parametri, const char* busta, int tipoEsonero, int primo) {
    if (tipoEsonero != primo && tipoEsonero != primo + 1) return 0;
    if (annoDi(pds::data(busta, bu::BU_DATA_ASSUNZIONE)) != 2023) return 0;
    return periodoRun(parametri) >= 202307 ? 1 : 0;
}

}  // namespace

int fnTotaleVociDeinta(const char* busta, char* totale) {
    return totaleVoci(busta, "DEINTA", totale);
}
int fnTotaleVociIndenn(const char* busta, char* totale) {
    return totaleVoci(busta, "INDENN", totale);
}
int fnTotaleVociInden2(const char* busta, char* totale) {
    return totaleVoci(busta, "INDEN2", totale);
}

int sbTotaleGaranziaGiornaliera(const char* busta, char* totale, char* codice) {
    VociBusta voci(busta);
    int trovato = 0;
    for (const auto& v : voci.voci()) {
        if (!personalizzazione(v.personalizzazione(), "GARGIO")) continue;
        aggiungi(totale, v.importo());
        if (codice != nullptr)
            std::memcpy(codice,
                        v.sottocodice("DD16")   ? "A7"
                        : v.sottocodice("DDSB") ? "A8"
                                                : "A3",
                        2);
        trovato = 1;
    }
    return trovato;
}

int sbTotaliCausaliAspiLice(const char* busta, char* totaleAspi, char* totaleLice) {
    VociBusta voci(busta);
    int trovato = 0;
    for (const auto& v : voci.voci()) {
        if (!personalizzazione(v.personalizzazione(), "CORRIN")) continue;
        if (v.sottocodice("ASPI"))
            aggiungi(totaleAspi, v.importo());
        else if (v.sottocodice("LICE"))
            aggiungi(totaleLice, v.importo());
        trovato = 1;
    }
    return trovato;
}

void sbTotaliVoci10465(const char* causali, char* totale1, char* totale2, char* totale3) {
    if (causali == nullptr) return;
    char* totali[] = {totale1, totale2, totale3};
    for (int i = 0; i < VOCI; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        if (codice == 0) break;
        if (codice >= 10465 && codice <= 10467)
            aggiungi(totali[codice - 10465], pds::dec(causali, cb::CB_IMPORTO, i));
    }
}

int fnCercaPersonalizzazioneBusta(const char* causali, TestPersonalizzazione test) {
    if (test == nullptr || causali == nullptr) return 0;
    VociBusta voci(causali, true);
    for (const auto& v : voci.voci())
        if (const int esito = test(v.personalizzazione()); esito != 0) return esito;
    return 0;
}

int fnIsPersonalizzazioneCigFondo(const char* p) {
    return unaDi(p, {"CIGFI", "CGSFI", "CGDFI"}) ? 1 : 0;
}

int fnIsPersonalizzazioneCgdfi(const char* p) {
    return personalizzazione(p, "CGDFI") ? 1 : 0;
}

int fnBustaSenzaVociDmag(const char* busta) {
    if (pds::intero(busta, bu::BU_GIORNI) != 0) return 0;
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    if (genere != 'A' && genere != 'B') return 0;
    const char sottogenere = pds::testo(busta, bu::BU_SOTTOGENERE)[0];
    if (genere == 'A' && std::strchr("DQST", sottogenere) != nullptr && sottogenere != '\0')
        return 0;
    VociBusta voci(busta);
    for (const auto& v : voci.voci()) {
        const char* p = v.personalizzazione();
        if (unaDi(p, {"DMAGRI", "FERETG", "FERETH", "FERSOG", "FERSOH", "FECSOG", "FECSOH",
                      "FEFIG",  "FEINFG", "FEINFH", "FEING1", "FEING2", "FEING3", "FEING4",
                      "FEING5", "FEINTH", "FEINTG", "FEINH1", "FEINH2", "FEINH3", "FEINH4",
                      "FEINH5", "GGLINF", "GGLMAL", "HHLINF", "HHLMAL", "PREAV",  "PREESO"}))
            return 0;
        if (senzaPersonalizzazione(p) &&
            std::strchr("1235678", pds::testo(v.definizione, cau::CA_GRUPPO)[0]) != nullptr &&
            pds::testo(v.definizione, cau::CA_GRUPPO)[0] != '\0')
            return 0;
    }
    if (genere == 'A' && !pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI).zero()) return 0;
    return 1;
}

int fnClasseVocePreavvisoMensilita(char genere, char sottogenere, const char* p) {
    if (genere == 'A' || genere == 'B') {
        if (sottogenere == 'N') return gruppoPreavviso(p) ? 2 : 0;
        if (gruppoPreavviso(p) ||
            unaDi(p, {"DMAGRI", "PRESOS", "PEREQ", "EEGAR", "TREDIH", "TREDIG", "IMP13", "IMP14",
                      "TREDI", "QUATT", "TREDIP", "TREDIM", "QUATTP", "QUATTM"}))
            return 1;
        return 0;
    }
    if (genere == 'C' || genere == 'L') return gruppoPreavviso(p) ? 3 : 0;
    return 0;
}

void sbTotalePreavvisoMensilita(const char* busta, char* totale) {
    VociBusta voci(busta);
    for (const auto& v : voci.voci())
        if (fnClasseVocePreavvisoMensilita(*pds::posto(busta, bu::BU_GENERE),
                                           pds::testo(busta, bu::BU_SOTTOGENERE)[0],
                                           v.personalizzazione()) != 0)
            aggiungi(totale, v.importo());
}

int fnTotalePreavvisoBustaCessazione(char* parametri, const char* dipendente, const char* posizione,
                                     const char* azienda, int mese, char* totale) {
    const std::string percorso =
        fmt::format("/usr/pag/{:04d}/buste", pds::intero(parametri, par::PAR_AZIENDA));
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) return 0;
    const int anno = pds::intero(parametri, par::PAR_ANNO);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    std::vector<char> r(
        static_cast<std::size_t>(std::max(archivio.lunghezzaRecord(), LUNGHEZZA_BUSTA_AGRICOLA)),
        '\0');
    std::span<char> record(r.data(), static_cast<std::size_t>(archivio.lunghezzaRecord()));
    *pds::posto(r.data(), bu::BU_TIPO) = 'B';
    core::salvaInt16(pds::posto(r.data(), bu::BU_ANNO), static_cast<int16_t>(anno));
    core::salvaInt16(pds::posto(r.data(), bu::BU_DIPENDENTE), static_cast<int16_t>(numero));
    core::salvaInt16(pds::posto(r.data(), bu::BU_MESE), static_cast<int16_t>(mese));
    *pds::posto(r.data(), bu::BU_GENERE) = ' ';
    std::vector<char> riferimento(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
    for (int rc = archivio.leggiDaChiave(record); rc == 0; rc = archivio.leggiSuccessivo(record)) {
        if (*pds::posto(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != numero ||
            pds::intero(r.data(), bu::BU_MESE) != mese)
            break;
        const char genere = *pds::posto(r.data(), bu::BU_GENERE);
        if (genere != 'C' && genere != 'L') continue;
        if (pds::data(r.data(), bu::BU_DATA_ASSUNZIONE_CIL) !=
                pds::data(dipendente, pds::dip::DIP_DATA_ASSUNZIONE) ||
            pds::intero(r.data(), bu::BU_CODICE_CIL) == 0 ||
            pds::intero(r.data(), bu::BU_NUMERO_POSIZIONE_CIL) !=
                pds::intero(posizione, pds::posagr::PA_POSIZIONE))
            continue;
        std::fill(r.begin() + static_cast<std::ptrdiff_t>(record.size()), r.end(), '\0');
        if (fnBustaRiferimentoCessazione(r.data(), riferimento.data(), parametri, dipendente,
                                         azienda, posizione) != 1)
            continue;
        // The notice and additional-pay items the termination payslip carries itself.
        std::vector<char> causali(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
        for (int i = 0; i < VOCI_PROPRIE; ++i)
            pds::setIntero(causali.data(), cb::CB_CODICE,
                           pds::intero(r.data(), bu::BU_VOCE_CODICE_CIL, i), i);
        VociBusta voci(causali.data(), true);
        for (const auto& v : voci.voci())
            if (fnClasseVocePreavvisoMensilita(genere, pds::testo(r.data(), bu::BU_SOTTOGENERE)[0],
                                               v.personalizzazione()) != 0)
                aggiungi(totale, pds::dec(r.data(), bu::BU_VOCE_IMPORTO, v.indice));
        return 1;
    }
    return 0;
}

int fnIsCessazioneConPreavviso(char* parametri, const char* dipendente, const char* posizione,
                               const char* azienda, int mese, int flag1, int flag2, char* totale,
                               const char* busta) {
    if (flag1 != 0 || flag2 != 0) return 0;
    campi::salvaDecimale(totale, 0, Dec());
    bool cessata = false;
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    if (genere == 'A' || genere == 'B') {
        sbTotalePreavvisoMensilita(busta, totale);
        cessata = pds::data(busta, bu::BU_DATA_CESSAZIONE) != 0;
    }
    if (fnTotalePreavvisoBustaCessazione(parametri, dipendente, posizione, azienda, mese, totale) ==
        1)
        return 1;
    if (pds::data(dipendente, pds::dip::DIP_DATA_CESSAZIONE) != 0 || cessata) return 1;
    return campi::decimale(totale, 0).zero() ? 0 : 1;
}

int fnTipoBustaCollegata(const char* azienda, const char* busta) {
    if (!pds::inizia(busta, bu::BU_MALATTIA, "S")) return 1;
    const std::string percorso =
        fmt::format("/usr/pag/{:04d}/buste", pds::intero(azienda, pds::ditte::DT_DITTA));
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) return 1;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    std::memcpy(r.data(), busta, 7);
    *pds::posto(r.data(), bu::BU_GENERE) = 'N';
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (std::memcmp(r.data(), busta, 7) != 0 || *pds::posto(r.data(), bu::BU_GENERE) != 'N')
            break;
        if (std::memcmp(pds::posto(r.data(), bu::BU_CHIAVE_COLLEGATA), busta,
                        bu::BU_CHIAVE_COLLEGATA.lunghezza) != 0)
            continue;
        return pds::inizia(r.data(), bu::BU_SOTTOTIPO_ASSENZA, "2") ? 2 : 1;
    }
    return 1;
}

void sbGiorniPresenzeOtdgorCig(const char* busta, const char* azienda, const char* dipendente,
                               char* paga, char* giorni, char* ore, char* oreEventi,
                               char manodopera) {
    for (char* t : {paga, giorni, ore, oreEventi})
        campi::salvaDecimale(t, 0, Dec());
    const int32_t dal = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t al = pds::data(busta, bu::BU_PERIODO_FINE);
    if (dal == 0 || al < dal) return;
    // Attendance kept a month behind moves the period to the month before.
    const bool mesePrecedente =
        pds::lettera(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S' &&
        pds::lettera(azienda, pds::ditte::DT_ORARIO_CALCOLATO) == 'S';
    isam::ArchivioAperto presenze("pres", 'r', 'm');
    if (!presenze) return;
    const bool oti = manodopera == MANODOPERA_OTI;
    const int dipendenteCodice = pds::intero(busta, bu::BU_DIPENDENTE);
    const int azienda_ = pds::intero(azienda, pds::ditte::DT_DITTA);
    std::vector<char> r(
        static_cast<std::size_t>(std::max(presenze.lunghezzaRecord(), pr::tracciato.lunghezza)),
        '\0');
    const std::span<char> record(r.data(), static_cast<std::size_t>(presenze.lunghezzaRecord()));
    std::vector<char> evento(LUNGHEZZA_EVENTO, '\0');
    Dec totaleGiorni, totaleOre, totaleOreEventi;
    for (int32_t giorno = dal; giorno <= al; ++giorno) {
        core::DataCivile d = core::dataDaNumero(giorno);
        if (mesePrecedente) {
            // The same day of the month before; a day it does not have is passed over.
            const int mese = d.mese == 1 ? 12 : d.mese - 1;
            const int anno = d.mese == 1 ? d.anno - 1 : d.anno;
            if (d.giorno > fnGiorniMese(mese, anno)) continue;
            d.mese = mese;
            d.anno = anno;
        }
        std::fill(r.begin(), r.end(), '\0');
        *pds::posto(r.data(), pr::PR_TIPO) = 'A';
        pds::setIntero(r.data(), pr::PR_ANNO, d.anno);
        pds::setIntero(r.data(), pr::PR_MESE, d.mese);
        pds::setIntero(r.data(), pr::PR_GIORNO, d.giorno);
        pds::setIntero(r.data(), pr::PR_DIPENDENTE, dipendenteCodice);
        if (presenze.leggiEsatto(record) != 0) continue;
        if (!oti && pds::dec(r.data(), pr::PR_ORE).zero()) continue;
        bool marcato = false;
        for (int slot = 0; slot < pr::PR_EVENTO.ripetizioni; ++slot) {
            const int codiceEvento = pds::intero(r.data(), pr::PR_EVENTO, slot);
            if (codiceEvento == 0 ||
                fnLeggiEvento(codiceEvento, NESSUN_ARCHIVIO_EVENTI, evento.data()) != 1)
                continue;
            // The event's own item, then up to five more; a zero ends the list.
            std::vector<int> causali{pds::intero(evento.data(), pds::eventi::EV_CAUSALE)};
            for (int k = 0; k < pds::eventi::EV_CAUSALI.ripetizioni; ++k)
                causali.push_back(pds::intero(evento.data(), pds::eventi::EV_CAUSALI, k));
            for (int causale : causali) {
                if (causale == 0) break;
                bool conta = false;
                if (oti) {
                    conta = fnIsEventoCigCausale52(azienda_, busta, causale) == 1;
                } else {
                    std::string voce(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
                    pds::setIntero(voce.data(), cb::CB_CODICE, causale, 0);
                    VociBusta definizione(voce.data(), true);
                    conta = !definizione.voci().empty() &&
                            personalizzazione(definizione.voci().front().personalizzazione(),
                                              "OTDGOR");
                }
                if (!conta) continue;
                marcato = true;
                totaleOreEventi += pds::dec(r.data(), pr::PR_ORE_EVENTO, slot);
                break;
            }
        }
        if (!marcato) continue;
        totaleGiorni += Dec::daIntero(1);
        totaleOre += pds::dec(r.data(), pr::PR_ORE);
    }
    campi::salvaDecimale(giorni, 0, totaleGiorni);
    campi::salvaDecimale(ore, 0, totaleOre);
    campi::salvaDecimale(oreEventi, 0, totaleOreEventi);
    if (totaleGiorni.zero()) return;
    std::vector<char> qualifica(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(dipendente, pds::dip::DIP_QUALIFICA), 1,
                                            CODICE_TABELLA_QUALIFICHE, "/usr/pag/base/tabqu",
                                            qualifica.data(), 1) != 1)
        return;
    const char classe = pds::lettera(dipendente, pds::dip::DIP_CLASSE_ORARIO);
    const bool orario =
        classe == '1' || (pds::dec(dipendente, pds::dip::DIP_ORE_MENSILI_PROPRIE) > Dec() &&
                          (pds::lettera(qualifica.data(), pds::tabqu::TQ_71) == '2' ||
                           pds::lettera(dipendente, pds::dip::DIP_FLAG_PART_TIME) == 'S'));
    if (orario)
        campi::salvaDecimale(paga, 0, totaleOre * pds::dec(busta, bu::BU_PAGA_ORARIA));
    else if (classe == '2' || classe == '3')
        campi::salvaDecimale(paga, 0, totaleGiorni * pds::dec(busta, bu::BU_PAGA_GIORNALIERA));
}

int fnIsPeriodoDatiSupplementariF(const char* dipendente, int anno, int mese) {
    std::vector<char> f(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipFDipendentiW32(
            f.data(), pds::intero(dipendente, pds::dip::DIP_ANNO),
            pds::intero(dipendente, pds::dip::DIP_NUMERO), lf::MODO_LEGGI, 0) != 0)
        return 0;
    const int32_t inizio = pds::data(f.data(), pds::dipf::DF_DATA_ELAM);
    const int32_t fine = pds::data(f.data(), pds::dipf::DF_DATA_FINE);
    if (inizio == 0 || fine == 0 || core::dataDaNumero(inizio).anno <= 2021) return 0;
    const core::DataCivile d = core::dataDaNumero(fine);
    return d.anno * 100 + d.mese >= anno * 100 + mese ? 1 : 0;
}

namespace {

// The days from `dal` to `al` that the attendance sheets of the current payroll folder mark as
// not worked; an event kept by the day (441 "S") also needs its hours of the day.
int fnContaGiorniEventoCigPresenze(const char* evento, int dipendente, int32_t dal, int32_t al) {
    isam::ArchivioAperto presenze("pres", 'r', 'm');
    if (!presenze) return 0;
    std::vector<char> r(
        static_cast<std::size_t>(std::max(presenze.lunghezzaRecord(), pr::tracciato.lunghezza)),
        '\0');
    const std::span<char> record(r.data(), static_cast<std::size_t>(presenze.lunghezzaRecord()));
    const bool perGiorno = pds::lettera(evento, pds::evcig::EC_ORE_PER_GIORNO) == 'S';
    int giorni = 0;
    for (int32_t g = dal; g > 0 && g <= al; ++g) {
        const core::DataCivile d = core::dataDaNumero(g);
        std::fill(r.begin(), r.end(), '\0');
        *pds::posto(r.data(), pr::PR_TIPO) = 'A';
        pds::setIntero(r.data(), pr::PR_ANNO, d.anno);
        pds::setIntero(r.data(), pr::PR_MESE, d.mese);
        pds::setIntero(r.data(), pr::PR_GIORNO, d.giorno);
        pds::setIntero(r.data(), pr::PR_DIPENDENTE, dipendente);
        if (presenze.leggiEsatto(record) != 0 || pds::lettera(r.data(), pr::PR_FESTIVO) != 'N')
            continue;
        if (perGiorno && pds::dec(evento, pds::evcig::EC_ORE_GIORNO, d.giorno - 1).zero())
            continue;
        ++giorni;
    }
    return giorni;
}

}  // namespace

int fnGiorniEventiCigDipendente(const char* azienda, const char* busta, int32_t* dal, int32_t* al,
                                int* giorni) {
    const int codiceAzienda = pds::intero(azienda, pds::ditte::DT_DITTA);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/evcigdip", codiceAzienda);
    namespace ed = pds::evcigdip;
    const int anno = pds::intero(busta, bu::BU_ANNO), mese = pds::intero(busta, bu::BU_MESE);
    const int posizione = pds::intero(busta, bu::BU_POSIZIONE_INPS);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<int> eventi;
    {
        isam::ArchivioAperto archivio(percorso, 'r', 'm');
        if (!archivio) return 0;
        std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
        pds::setIntero(r.data(), ed::ED_ANNO, anno);
        pds::setIntero(r.data(), ed::ED_MESE, mese);
        pds::setIntero(r.data(), ed::ED_POSIZIONE, posizione);
        for (int rc = archivio.leggiDaChiave(r);
             rc == 0 && pds::intero(r.data(), ed::ED_ANNO) == anno &&
             pds::intero(r.data(), ed::ED_MESE) == mese &&
             pds::intero(r.data(), ed::ED_POSIZIONE) == posizione;
             rc = archivio.leggiSuccessivo(r))
            if (pds::intero(r.data(), ed::ED_DIPENDENTE) == dipendente)
                eventi.push_back(pds::intero(r.data(), ed::ED_EVENTO));
    }
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    int letti = 0;
    std::vector<char> evento(static_cast<std::size_t>(pds::evcig::tracciato.lunghezza), '\0');
    for (int numero : eventi) {
        if (fnLeggiEventoCIG(codiceAzienda, anno, mese, posizione, numero, evento.data()) != 1)
            continue;
        ++letti;
        const int32_t da =
            std::max(pds::data(evento.data(), pds::evcig::EC_PERIODO_INIZIO), inizio);
        const int32_t a = std::min(pds::data(evento.data(), pds::evcig::EC_PERIODO_FINE), fine);
        *dal = da;
        *al = a;
        *giorni += fnContaGiorniEventoCigPresenze(evento.data(), dipendente, da, a);
    }
    return letti > 0 ? 1 : 0;
}

int fnVociInfamtInaomt(const char* /*parametri*/, const char* azienda, const char* busta,
                       const char* dipendente, char* importo1, char* giorni1, char* importo2,
                       char* giorni2) {
    std::vector<char> qualifica(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(dipendente, pds::dip::DIP_QUALIFICA), 1,
                                            CODICE_TABELLA_QUALIFICHE, "/usr/pag/base/tabqu",
                                            qualifica.data(), 1) != 1)
        return 0;
    VociBusta voci(busta);
    if (!voci.letto()) return 0;
    const bool orario = *pds::posto(dipendente, pds::dip::DIP_CLASSE_ORARIO) == '1';
    const Dec oreGiornaliere = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    int tipo = 0;
    int esito = 0;
    for (const auto& v : voci.voci()) {
        const char* p = v.personalizzazione();
        const bool inaomt = personalizzazione(p, "INAOMT");
        if (!inaomt && !personalizzazione(p, "INFAMT")) continue;
        const Dec giorni = orario ? Dec::dividi(v.quantita(), oreGiornaliere) : v.quantita();
        if (tipo == 0) tipo = fnTipoBustaCollegata(azienda, busta);
        if (tipo == 1 || inaomt) {
            aggiungi(importo1, v.importo());
            aggiungi(giorni1, giorni);
            esito |= tipo == 1 ? 1 : 2;
        } else {
            aggiungi(importo2, v.importo());
            aggiungi(giorni2, giorni);
            esito |= 4;
        }
    }
    return esito;
}

int fnVociConorCodice(const char* busta, const char* causali, const char* codice,
                      char* totaleImporto, char* totaleGiorni, char* date) {
    VociBusta voci(causali, true);
    const std::string_view c(codice, 4);
    const bool esclusiQuarta = c == "S123" || c == "S124" || c == "S125" || c == "S126";
    const bool congedo = esclusiQuarta || c == "S119" || c == "S121" || c == "S122";
    const Dec oreGiornaliere = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    int trovato = 0;
    bool primaData = true;
    for (const auto& v : voci.voci()) {
        if (!personalizzazione(v.personalizzazione(), "CONOR") || !v.sottocodice(codice)) continue;
        if (esclusiQuarta && *pds::posto(v.definizione, cau::CA_CATEGORIA) == '4') continue;
        aggiungi(totaleImporto, v.importo());
        const char unita = *pds::posto(v.definizione, cau::CA_UNITA);
        if (unita == 'H')
            aggiungi(totaleGiorni, Dec::dividi(v.quantita(), oreGiornaliere));
        else if (unita == 'G')
            aggiungi(totaleGiorni, v.quantita());
        if (congedo && date != nullptr &&
            pds::inizia(causali, cb::CB_PERIODO_CONGEDO, "S", v.indice)) {
            if (primaData) {
                pds::setData(date, ce::CE_DATA_DAL,
                             pds::data(causali, cb::CB_DATA_INIZIO, v.indice));
                primaData = false;
            }
            const int32_t fine = pds::data(causali, cb::CB_DATA_FINE, v.indice);
            if (fine > pds::data(date, ce::CE_DATA_AL)) pds::setData(date, ce::CE_DATA_AL, fine);
        }
        trovato = 1;
    }
    return trovato;
}

int fnVoceConorCongedo(const char* azienda, const char* busta, const char* causali, char* totale,
                       int32_t* dal, int32_t* al, char* quantita, char* codice) {
    VociBusta voci(causali, true);
    for (const auto& v : voci.voci()) {
        if (!personalizzazione(v.personalizzazione(), "CONOR") || v.codice < 10542 ||
            v.codice > 10546)
            continue;
        std::vector<char> conguaglio(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
        std::vector<char> datiS(lf::LUNGHEZZA_RECORD_SBUSTE, '\0');
        if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) !=
                0 ||
            lf::fnLAVAccessoDatiArchivioSBusteW32(busta, datiS.data(), lf::MODO_LEGGI_ESTESO, 0) !=
                0)
            return 0;
        aggiungi(totale, v.importo());
        const int32_t inizio = pds::data(causali, cb::CB_DATA_INIZIO, v.indice);
        if (dal != nullptr) *dal = inizio;
        if (al != nullptr) *al = pds::data(causali, cb::CB_DATA_FINE, v.indice);
        if (quantita != nullptr) campi::salvaDecimale(quantita, 0, v.quantita());
        // The child's birth date from the fiscal code the restitution rows carry.
        char fiscale[16];
        char nascita[4] = {};
        int32_t dataNascita = 0;
        if (fnCodiceFiscaleVoceBusres30(pds::intero(azienda, pds::ditte::DT_DITTA), nullptr,
                                        v.codice, busta, fiscale) == 1 &&
            sbDataNascitaDaCodiceFiscale(pds::intero(busta, bu::BU_ANNO), fiscale, nascita) == 0)
            dataNascita = core::caricaInt32(nascita);
        if (codice != nullptr)
            std::memcpy(codice, dataNascita > 0 && dataNascita < inizio ? "A2" : "A1", 2);
        return 1;
    }
    return 0;
}

int fnOreConorPresenze(int dipendente, int giorno, int flag, int maschera, const char* codice,
                       char* totaleOre) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    if (d.anno == 0) return 0;
    isam::ArchivioAperto presenze("pres", 'r', 'm');
    if (!presenze) return 0;
    std::vector<char> r(
        static_cast<std::size_t>(std::max(presenze.lunghezzaRecord(), pr::tracciato.lunghezza)),
        '\0');
    *pds::posto(r.data(), pr::PR_TIPO) = 'A';
    core::salvaInt16(pds::posto(r.data(), pr::PR_ANNO), static_cast<int16_t>(d.anno));
    core::salvaInt16(pds::posto(r.data(), pr::PR_MESE), static_cast<int16_t>(d.mese));
    core::salvaInt16(pds::posto(r.data(), pr::PR_GIORNO), static_cast<int16_t>(d.giorno));
    core::salvaInt16(pds::posto(r.data(), pr::PR_DIPENDENTE), static_cast<int16_t>(dipendente));
    if (presenze.leggiEsatto(
            std::span<char>(r.data(), static_cast<std::size_t>(presenze.lunghezzaRecord()))) != 0)
        return 0;
    if (flag != 0 || (maschera != 512 && maschera != 1024 && maschera != 131072)) return 0;
    std::vector<char> evento(LUNGHEZZA_EVENTO, '\0');
    for (int slot = 0; slot < pr::PR_EVENTO.ripetizioni; ++slot) {
        const int codiceEvento = pds::intero(r.data(), pr::PR_EVENTO, slot);
        if (codiceEvento == 0 ||
            fnLeggiEvento(codiceEvento, NESSUN_ARCHIVIO_EVENTI, evento.data()) != 1)
            continue;
        const int causale = pds::intero(evento.data(), pds::eventi::EV_CAUSALE);
        if (causale == 0) continue;
        std::string causali(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
        pds::setIntero(causali.data(), cb::CB_CODICE, causale, 0);
        VociBusta voci(causali.data(), true);
        if (voci.voci().empty()) continue;
        const auto& v = voci.voci().front();
        if (!personalizzazione(v.personalizzazione(), "CONOR") ||
            *pds::posto(v.definizione, cau::CA_CATEGORIA) == '4' || !v.sottocodice(codice))
            continue;
        aggiungi(totaleOre, pds::dec(r.data(), pr::PR_ORE_EVENTO, slot));
        return 1;
    }
    return 0;
}

int fnIsEsonero29_30(const char* parametri, const char* busta, int tipoEsonero) {
    return esonero2021_2022(parametri, busta, tipoEsonero, 29);
}
int fnIsEsonero31_32(const char* parametri, const char* busta, int tipoEsonero) {
    return esonero2021_2022(parametri, busta, tipoEsonero, 31);
}
int fnIsEsonero38_39(const char* parametri, const char* busta, int tipoEsonero) {
    return esonero2023(parametri, busta, tipoEsonero, 38);
}
int fnIsEsonero40_41(const char* parametri, const char* busta, int tipoEsonero) {
    return esonero2023(parametri, busta, tipoEsonero, 40);
}
int fnIsEsonero42_43(const char* parametri, const char* busta, int tipoEsonero) {
    if (tipoEsonero != 42 && tipoEsonero != 43) return 0;
    if (annoDi(pds::data(busta, bu::BU_DATA_ASSUNZIONE)) != 2023) return 0;
    return fnConfrontaConPeriodoDenuncia(parametri, 9, 2023, PERIODO_NON_SUCCESSIVO);
}

int fnIsGaranziaSupplementare(const char* /*busta*/, const char* supplementari) {
    return pds::inizia(supplementari, pds::dipa::DA_GARANZIA, "S") ? 1 : 0;
}

void sbRateoIncentivo2022_2023(const char* /*parametri*/, const char* dipendente,
                               const char* supplementari, const char* busta, char* totale,
                               int tipoEsonero) {
    const Dec importo = pds::dec(supplementari, pds::dipa::DA_IMPORTO_INCENTIVO);
    char mensile[7];
    campi::salvaDecimale(mensile, 0,
                         Dec::dividi(importo, Dec::daIntero(pds::intero(
                                                  supplementari, pds::dipa::DA_MESI_INCENTIVO))));
    if (fnIsBustaPartTime(dipendente, busta) == 1)
        fnProporzioneArrotondata(mensile, pds::posto(dipendente, pds::dip::DIP_ORE_TEMPO_PIENO),
                                 pds::posto(busta, bu::BU_ORE));
    const Dec quota = campi::decimale(mensile, 0);
    int32_t inizio = tipoEsonero >= 29 && tipoEsonero <= 32 ? core::numeroGiorno(2022, 7, 1)
                                                            : core::numeroGiorno(2023, 1, 1);
    int32_t fine = core::numeroGiorno(2023, 6, 30);
    inizio = std::max(inizio, pds::data(supplementari, pds::dipa::DA_DATA_ASSUNZIONE));
    if (const int32_t f = pds::data(supplementari, pds::dipa::DA_FINE_ESONERO); f != 0)
        fine = std::min(fine, f);
    Dec somma;
    const auto troncato = [](Dec v) { return v.arrotondato(2, core::ModoArrotondamento::Difetto); };
    const core::DataCivile da = core::dataDaNumero(inizio), a = core::dataDaNumero(fine);
    if (inizio <= fine) {
        for (int anno = da.anno, mese = da.mese; anno * 100 + mese <= a.anno * 100 + a.mese;) {
            const int giorniMese = core::giorniNelMese(anno, mese);
            const Dec giornaliera = troncato(Dec::dividi(quota, Dec::daIntero(giorniMese)));
            const bool primo = anno == da.anno && mese == da.mese;
            const bool ultimo = anno == a.anno && mese == a.mese;
            if (primo && da.giorno > 1)
                somma += giornaliera * Dec::daIntero(giorniMese - da.giorno + 1);
            else if (anno == 2023 && ultimo && a.giorno < giorniMese)
                somma += giornaliera * Dec::daIntero(a.giorno);
            else
                somma += troncato(quota);
            if (++mese > 12) {
                mese = 1;
                ++anno;
            }
        }
    }
    campi::salvaDecimale(totale, 0, std::min(somma, importo));
}

}  // namespace kal::filing
