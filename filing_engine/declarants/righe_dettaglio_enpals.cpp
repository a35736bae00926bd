#include "filing_engine/declarants/righe_dettaglio_enpals.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/progressivi.hpp"
#include "filing_engine/declarants/contratti_collaboratore.hpp"
#include "filing_engine/declarants/eventi_assenza_enpals.hpp"
#include "filing_engine/declarants/sport_spettacolo_tabella.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/tabella_spettacolo.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/ageali.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace mt = pds::mtele;
// An event of the event table holds its fields where the table's first entry holds them.
namespace vs = pds::tabella_spettacolo;
using core::Dec;
using namespace enpals;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_CAUSALI = 32;
constexpr const char* CAUSE_DIPENDENTI = "/usr/pag/base/causa";
constexpr const char* CAUSE_COLLABORATORI = "/usr/sub/base/causa";

constexpr int VOCI = cb::CB_CODICE.ripetizioni;

bool personalizzazione(const char* definizione, std::string_view nome) {
    return pds::inizia(definizione, ca::CA_CLASSE, nome);
}

bool leggiDefinizione(const char* percorso, int codice, std::vector<char>& definizione) {
    definizione.assign(LUNGHEZZA_RECORD, ' ');
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI, percorso,
                                               definizione.data(), 1) == 1;
}

int codiceSprec(const char* percorso, const char* voci, char* codice, char* importo) {
    static constexpr const char* CODICI[] = {"2A", "3A", "4A", "5A", "6A"};
    std::vector<char> definizione;
    for (int k = 0; k < VOCI; ++k) {
        const int voce = pds::intero(voci, cb::CB_CODICE, k);
        if (voce == 0) break;
        if (!leggiDefinizione(percorso, voce, definizione)) continue;
        for (int n = 0; n < 5; ++n) {
            const std::string nome = fmt::format("SPREC{}", n + 1);
            if (!personalizzazione(definizione.data(), nome)) continue;
            std::memcpy(codice, CODICI[n], 2);
            (-pds::dec(voci, cb::CB_IMPORTO, k)).salva(importo, LD);
            return 1;
        }
    }
    return 0;
}

Dec inGiorni(Dec quantita, Dec oreGiorno) {
    if (oreGiorno.zero()) return quantita;
    return Dec::dividi(quantita, oreGiorno).arrotondato(3);
}

template <typename Scelta>
void sommaGiorni(const char* busta, const char* voci, char* totale, Scelta scelta) {
    const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    std::vector<char> definizione;
    Dec somma;
    for (int k = 0; k < VOCI; ++k) {
        const int voce = pds::intero(voci, cb::CB_CODICE, k);
        if (voce == 0 || !leggiDefinizione(CAUSE_DIPENDENTI, voce, definizione)) continue;
        if (!scelta(definizione.data(), pds::dec(voci, cb::CB_PERCENTUALE, k))) continue;
        const Dec q = pds::dec(voci, cb::CB_QUANTITA, k);
        somma += pds::inizia(definizione.data(), ca::CA_UNITA, "H") ? inGiorni(q, oreGiorno) : q;
    }
    somma.salva(totale, LD);
}

// The cap of the relief: the two contribution amounts of the three parts.
void limita(const char* altriDati, const pds::Campo& contributoB, const pds::Campo& contributoC,
            char* agevolazione) {
    Dec tetto;
    for (int k = 0; k < contributoB.ripetizioni; ++k)
        tetto += pds::dec(altriDati, contributoB, k) + pds::dec(altriDati, contributoC, k);
    if (Dec::carica(agevolazione, LD) > tetto) tetto.salva(agevolazione, LD);
}

// The month's part-time base payslip of the same hiring: its hours at 305.
struct CercaPartTime {
    int mese = 0;
    int32_t assunzione = 0;
    Dec ore;
    bool trovata = false;
};

int fnVisitaBustaPartTime(char* busta, void* dati) {
    auto* cerca = static_cast<CercaPartTime*>(dati);
    if (pds::intero(busta, bu::BU_MESE) != cerca->mese ||
        *pds::posto(busta, bu::BU_GENERE) != 'B' || *pds::posto(busta, bu::BU_PART_TIME) != 'P' ||
        pds::data(busta, bu::BU_DATA_ASSUNZIONE) != cerca->assunzione)
        return 1;
    cerca->ore = pds::dec(busta, bu::BU_ORE_PART_TIME);
    cerca->trovata = true;
    return 2;
}

Dec orePartTimeBase(const char* azienda, const char* busta) {
    CercaPartTime cerca;
    cerca.mese = pds::intero(busta, bu::BU_MESE);
    cerca.assunzione = pds::data(busta, bu::BU_DATA_ASSUNZIONE);
    const std::string percorso =
        fmt::format("/usr/pag/{:04d}/buste", pds::intero(azienda, pds::ditte::DT_DITTA));
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
        percorso.c_str(), pds::intero(busta, bu::BU_ANNO), cerca.mese,
        pds::intero(busta, bu::BU_DIPENDENTE), "B", 0, cerca.mese, ' ', 0, 0, fnVisitaBustaPartTime,
        &cerca);
    return cerca.trovata ? cerca.ore : Dec();
}

// The key of the worker's rows (row progressive 0) from the worker record.
void chiaveLavoratore(char* riga, const char* recordLavoratore) {
    std::memcpy(pds::posto(riga, ex::EXE_ANNO), pds::posto(recordLavoratore, mt::MT_ANNO),
                ex::EXE_ANNO.lunghezza);
    std::memcpy(pds::posto(riga, ex::EXE_MESE), pds::posto(recordLavoratore, mt::MT_MESE),
                ex::EXE_MESE.lunghezza);
    std::memset(pds::posto(riga, ex::EXE_POSIZIONE), ' ', LUNGHEZZA_MATRINPS);
    std::memcpy(pds::posto(riga, ex::EXE_POSIZIONE), pds::posto(recordLavoratore, mt::MT_POSIZIONE),
                LUNGHEZZA_POSIZIONE_ENPALS);
    std::memcpy(pds::posto(riga, ex::EXE_LAVORATORE),
                pds::posto(recordLavoratore, mt::MT_LAVORATORE), LUNGHEZZA_CFDIP);
    std::memcpy(pds::posto(riga, ex::EXE_PROGRESSIVO),
                pds::posto(recordLavoratore, mt::MT_PROGRESSIVO), ex::EXE_PROGRESSIVO.lunghezza);
    pds::setIntero(riga, ex::EXE_PROGRESSIVO_2, 0);
}

// A row that takes no event share: an additional-pay row or an event row.
bool rigaSenzaEventi(const char* riga) {
    for (const char* c : {"QR", "TR", "IM", "MT", "AF", "AB", "AC"})
        if (std::memcmp(pds::posto(riga, ex::EXE_CODICE), c, 2) == 0) return true;
    return false;
}

// Moves the event's share of pay and contributions out of the first row of its month.
void spostaQuota(isam::ArchivioAperto& exenpdet, const std::string& percorso,
                 const std::vector<char>& chiave, char* evento) {
    std::vector<char> riga(chiave);
    const int mese = pds::intero(evento, vs::VS_MESE);
    for (int rc = exenpdet.leggiDaChiave(riga); rc == 0; rc = exenpdet.leggiSuccessivo(riga)) {
        if (std::memcmp(riga.data(), chiave.data(), LUNGHEZZA_CHIAVE_LAVORATORE) != 0) return;
        if (pds::intero(riga.data(), ex::EXE_MESE_BUSTA) != mese || rigaSenzaEventi(riga.data()))
            continue;
        char* r = riga.data();
        const Dec imponibileEvento = pds::dec(evento, vs::VS_IMPORTO);
        const Dec imponibileRiga = pds::dec(r, ex::EXE_IMPONIBILE);
        for (auto [campoRiga, campoEvento] : {std::pair{&ex::ENR_CONBASE, &vs::VS_CONBASE},
                                              {&ex::ENR_CONAGG, &vs::VS_CONAGG},
                                              {&ex::ENR_CONSOL, &vs::VS_CONSOL},
                                              {&ex::EXE_AGEVOLAZIONE, &vs::VS_AGEVOLAZIONE}}) {
            // A row without taxable pay has nothing to share out.
            const Dec quota =
                imponibileRiga.zero()
                    ? Dec()
                    : Dec::dividi(pds::dec(r, *campoRiga) * imponibileEvento, imponibileRiga);
            pds::setDec(evento, *campoEvento, quota);
            pds::setDec(r, *campoRiga, pds::dec(r, *campoRiga) - quota);
        }
        pds::setDec(r, ex::EXE_IMPONIBILE, imponibileRiga - imponibileEvento);
        std::memcpy(pds::posto(evento, vs::VS_CODICE_AGEVOLAZIONE),
                    pds::posto(r, ex::EXE_CODICE_AGEVOLAZIONE),
                    vs::VS_CODICE_AGEVOLAZIONE.lunghezza);
        *pds::posto(evento, vs::VS_TIPO_CONTRIBUZIONE) = *pds::posto(r, ex::EXE_TIPO_CONTRIBUZIONE);
        std::memcpy(pds::posto(evento, vs::VS_CODICE_37), pds::posto(r, ex::EXE_CODICE_37),
                    vs::VS_CODICE_37.lunghezza);
        pds::setIntero(evento, vs::VS_QUALIFICA, pds::intero(r, ex::EXE_QUALIFICA));
        const int esito = exenpdet.riscrivi(riga);
        if (esito != 0)
            mostraErroreArchivio("Errore <%d> in aggiornamento archivio: %s", esito, percorso);
        return;
    }
}

}  // namespace

int fnCodiceAgevolazioneSprec(const char* /*busta*/, const char* voci, char* codice,
                              char* importo) {
    return codiceSprec(CAUSE_DIPENDENTI, voci, codice, importo);
}

int fnCodiceAgevolazioneSprecCollaboratore(const char* /*busta*/, const char* voci, char* codice,
                                           char* importo) {
    return codiceSprec(CAUSE_COLLABORATORI, voci, codice, importo);
}

int fnBustaConEventiMalattia(const char* azienda, const char* busta) {
    const int ditta = pds::intero(azienda, pds::ditte::DT_DITTA);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", ditta);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), percorso);
        return -1;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int lavoratore = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    std::vector<char> r(
        static_cast<std::size_t>(std::max(buste.lunghezzaRecord(), LUNGHEZZA_RECORD)), '\0');
    *pds::posto(r.data(), bu::BU_TIPO) = 'B';
    core::salvaInt16(pds::posto(r.data(), bu::BU_ANNO), static_cast<int16_t>(anno));
    core::salvaInt16(pds::posto(r.data(), bu::BU_DIPENDENTE), static_cast<int16_t>(lavoratore));
    core::salvaInt16(pds::posto(r.data(), bu::BU_MESE), static_cast<int16_t>(mese));
    std::vector<char> voci(LUNGHEZZA_RECORD, 0);
    std::vector<char> definizione;
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char* b = r.data();
        if (*pds::posto(b, bu::BU_TIPO) != 'B' || pds::intero(b, bu::BU_ANNO) != anno ||
            pds::intero(b, bu::BU_DIPENDENTE) != lavoratore || pds::intero(b, bu::BU_MESE) != mese)
            break;
        if (*pds::posto(b, bu::BU_GENERE) != 'A' && *pds::posto(b, bu::BU_GENERE) != 'B') continue;
        if (pds::inizia(b, bu::BU_MALATTIA, "S") || pds::inizia(b, bu::BU_INFORTUNIO, "S"))
            return 1;
        std::fill(voci.begin(), voci.end(), 0);
        if (labor::files::fnLAVLeggiRecordCausaleWithPathNameW32(b, voci.data(), 1, ditta, 0) != 0)
            continue;
        for (int k = 0; k < VOCI; ++k) {
            const int voce = pds::intero(voci.data(), cb::CB_CODICE, k);
            if (voce == 0) break;
            if (!leggiDefinizione(CAUSE_DIPENDENTI, voce, definizione)) continue;
            const char* d = definizione.data();
            for (const char* nome : {"ALCIN ", "FIMIN ", "FIOTT ", "DOSAN ", "DOSAH "})
                if (personalizzazione(d, nome)) return 1;
            if (personalizzazione(d, "MCAREN")) {
                const Dec p = pds::dec(voci.data(), cb::CB_PERCENTUALE, k);
                if (p.segno() > 0 && p < Dec::daIntero(100)) return 1;
            }
        }
    }
    return 0;
}

int fnIsGiornalieroTempoPieno(const char* dipendente, const char* busta) {
    return fnIsBustaPartTime(dipendente, busta) == 0 &&
                   pds::inizia(dipendente, di::DIP_CLASSE_ORARIO, "3") &&
                   pds::inizia(dipendente, di::DIP_MODO_RIPROPORZIONE, "S")
               ? 1
               : 0;
}

int fnIsPartTimeTipoI(const char* dipendente, const char* busta) {
    return fnIsBustaPartTime(dipendente, busta) != 0 &&
                   pds::inizia(dipendente, di::DIP_TIPO_PART_TIME, "I")
               ? 1
               : 0;
}

void sbGiorniCarenza(const char* busta, const char* voci, char* totale) {
    sommaGiorni(busta, voci, totale, [](const char* d, Dec percentuale) {
        return personalizzazione(d, "MCAREN") &&
               (percentuale.zero() || percentuale == Dec::daIntero(100));
    });
}

void sbGiorniFerie(const char* busta, const char* voci, char* totale) {
    sommaGiorni(busta, voci, totale, [](const char* d, Dec) {
        return personalizzazione(d, "FERET ") || personalizzazione(d, "FERSO ") ||
               personalizzazione(d, "FECSO ");
    });
}

void sbLimitaAgevolazione(const char* altriDati, char* agevolazione) {
    limita(altriDati, ab::AB_CONTRIBUTO_B, ab::AB_CONTRIBUTO_C, agevolazione);
}

void sbLimitaAgevolazioneCollaboratore(const char* altriDati, char* agevolazione) {
    limita(altriDati, ab::AB_CONTRIBUTO_B_COLLABORATORE, ab::AB_CONTRIBUTO_C_COLLABORATORE,
           agevolazione);
}

const char* fnCodiceMensilitaAggiuntiva(const char* definizione, int* mensilita) {
    struct Classe {
        std::string_view nome;
        int mensilita;
        const char* codice;
    };
    // Personalisations are compared over the class name's length, so that the part-time
    // variants ("TREDIP", ...) fall in their class.
    static constexpr Classe CLASSI[] = {
        {"TREDI", 13, "TR"}, {"ANTTRE", 13, "TR"}, {"COOP13", 13, "TR"}, {"ACC13", 13, "TR"},
        {"IMP13", 13, "TR"}, {"QUATT", 14, "QR"},  {"ANTQUA", 14, "QR"}, {"COOP14", 14, "QR"},
        {"ACC14", 14, "QR"}, {"IMP14", 14, "QR"},  {"QUIND", 15, "GR"},  {"ANTQUI", 15, "GR"},
        {"SEDIC", 16, "GR"}, {"ANTSED", 16, "GR"},
    };
    for (const Classe& c : CLASSI)
        if (personalizzazione(definizione, c.nome)) {
            if (mensilita != nullptr) *mensilita = c.mensilita;
            return c.codice;
        }
    return nullptr;
}

int fnPeriodoMensilitaAggiuntiva(const char* azienda, const char* dipendente, const char* busta,
                                 const char* definizione, Dec quantita, char* riga) {
    int mensilita = 0;
    if (fnCodiceMensilitaAggiuntiva(definizione, &mensilita) == nullptr) return -1;
    const pds::Campo& fineMaturazione = mensilita == 13   ? pds::ditte::DT_FINE_MATURAZIONE_13
                                        : mensilita == 14 ? pds::ditte::DT_FINE_MATURAZIONE_14
                                        : mensilita == 15 ? pds::ditte::DT_FINE_MATURAZIONE_15
                                                          : pds::ditte::DT_FINE_MATURAZIONE_16;
    int ultimo = pds::intero(azienda, fineMaturazione);
    if (ultimo < 1 || ultimo > 12) ultimo = 12;  // no accrual month set: the calendar year
    const int anno = pds::intero(busta, bu::BU_ANNO);
    int32_t inizio =
        ultimo == 12 ? core::numeroGiorno(anno, 1, 1) : core::numeroGiorno(anno - 1, ultimo + 1, 1);
    int32_t fine = core::numeroGiorno(anno, ultimo, fnGiorniMese(ultimo, anno));
    const int32_t assunzione = pds::data(busta, bu::BU_DATA_ASSUNZIONE);
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    if (inizio < assunzione) inizio = assunzione;
    if (cessazione != 0 && cessazione < fine) fine = cessazione;
    pds::setIntero(riga, ex::EXE_INIZIO, inizio);
    pds::setIntero(riga, ex::EXE_FINE, fine);

    const Dec giorniMese = pds::dec(dipendente, di::DIP_ORE_MENSILI);
    Dec giorni;
    switch (*pds::posto(definizione, ca::CA_UNITA)) {
        case 'M':
            giorni = quantita * giorniMese;
            break;
        case 'G':
            giorni = quantita * Dec::daIntero(12);
            break;
        case 'H': {
            Dec ore = pds::dec(dipendente, di::DIP_ORE_TEMPO_PIENO);
            if (personalizzazione(definizione, "TREDIP") ||
                personalizzazione(definizione, "QUATTP") ||
                personalizzazione(definizione, "QUINDP") ||
                personalizzazione(definizione, "SEDICP")) {
                if (fnIsBustaPartTime(dipendente, busta) != 0) {
                    ore = pds::dec(dipendente, di::DIP_ORE_MENSILI_PROPRIE);
                } else {
                    const Dec base = orePartTimeBase(azienda, busta);
                    if (!base.zero()) ore = base;
                }
            }
            if (!ore.zero())
                giorni =
                    (Dec::dividi(quantita * Dec::daIntero(12), ore) * giorniMese).arrotondato(3);
            break;
        }
        default:
            break;
    }
    const int interi = static_cast<int>(giorni.parteIntera());
    pds::setIntero(riga, ex::EXE_GIORNI,
                   static_cast<int16_t>(pds::intero(riga, ex::EXE_GIORNI) + interi));
    return interi;
}

void sbScriviDettagliEventi(const char* /*parametri*/, const char* azienda,
                            const char* /*dipendente*/, const char* recordLavoratore,
                            const char* modello, char* tabella) {
    const std::string percorso =
        percorsoArchivioLav(pds::intero(azienda, pds::ditte::DT_DITTA), "exenpdet");
    isam::ArchivioAperto exenpdet(percorso, 'u', 'm');
    if (!exenpdet) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", exenpdet.errore(), percorso);
        return;
    }
    const std::size_t lunghezza =
        static_cast<std::size_t>(std::max(exenpdet.lunghezzaRecord(), LUNGHEZZA_DETTAGLIO));
    std::vector<char> chiave(lunghezza, ' ');
    std::memcpy(chiave.data(), modello, static_cast<std::size_t>(LUNGHEZZA_DETTAGLIO));
    chiaveLavoratore(chiave.data(), recordLavoratore);
    auto conCodice = [](const char* evento) { return fnIsVoceSpettacoloLibera(evento) == 0; };

    for (int i = 0; i < NUMERO_VOCI_SPETTACOLO; ++i) {
        char* evento = tabella + i * LUNGHEZZA_VOCE_SPETTACOLO;
        if (conCodice(evento)) spostaQuota(exenpdet, percorso, chiave, evento);
    }
    for (int i = 0; i < NUMERO_VOCI_SPETTACOLO; ++i) {
        char* evento = tabella + i * LUNGHEZZA_VOCE_SPETTACOLO;
        if (!conCodice(evento)) continue;
        std::vector<char> riga(chiave);
        const int progressivo =
            fnCercaUltimo(chiave.data(), percorso.c_str(), ex::EXE_PROGRESSIVO_2.offset);
        pds::setIntero(riga.data(), ex::EXE_PROGRESSIVO_2,
                       static_cast<int16_t>(std::max(progressivo, 1)));
        char* r = riga.data();
        std::memcpy(pds::posto(r, ex::EXE_CODICE), pds::posto(evento, vs::VS_CODICE),
                    vs::VS_CODICE.lunghezza);
        pds::setIntero(r, ex::EXE_GIORNI,
                       static_cast<int16_t>(pds::dec(evento, vs::VS_QUANTITA).parteIntera()));
        for (auto [campoRiga, campoEvento] : {std::pair{&ex::EXE_IMPONIBILE, &vs::VS_IMPORTO},
                                              {&ex::ENR_CONBASE, &vs::VS_CONBASE},
                                              {&ex::ENR_CONAGG, &vs::VS_CONAGG},
                                              {&ex::ENR_CONSOL, &vs::VS_CONSOL},
                                              {&ex::EXE_AGEVOLAZIONE, &vs::VS_AGEVOLAZIONE}})
            pds::setDec(r, *campoRiga, pds::dec(evento, *campoEvento));
        pds::setIntero(r, ex::EXE_MESE_BUSTA,
                       static_cast<int16_t>(pds::intero(evento, vs::VS_MESE)));
        std::memcpy(pds::posto(r, ex::EXE_CODICE_AGEVOLAZIONE),
                    pds::posto(evento, vs::VS_CODICE_AGEVOLAZIONE),
                    vs::VS_CODICE_AGEVOLAZIONE.lunghezza);
        pds::setIntero(r, ex::EXE_INIZIO, pds::data(evento, vs::VS_INIZIO));
        pds::setIntero(r, ex::EXE_FINE, pds::data(evento, vs::VS_FINE));
        *pds::posto(r, ex::EXE_TIPO_CONTRIBUZIONE) = *pds::posto(evento, vs::VS_TIPO_CONTRIBUZIONE);
        std::memcpy(pds::posto(r, ex::EXE_CODICE_37), pds::posto(evento, vs::VS_CODICE_37),
                    vs::VS_CODICE_37.lunghezza);
        pds::setIntero(r, ex::EXE_QUALIFICA,
                       static_cast<int16_t>(pds::intero(evento, vs::VS_QUALIFICA)));
        sbAzzeraTabellaImportiSpettacolo(evento, 1);
        const int esito = exenpdet.aggiungi(riga);
        if (esito != 0)
            mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", esito, percorso);
    }
}

}  // namespace kal::filing

namespace kal::filing {

namespace {

using core::Dec;
using namespace enpals;

constexpr int LD7 = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int CODICE_TABELLA_QUALIFICHE = 50;  // record kind '2'
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace sb = pds::sub_buste;
constexpr int V_VOCI = cb::CB_CODICE.ripetizioni;
void piu(char* r, const pds::Campo& campo, Dec v) {
    pds::setDec(r, campo, pds::dec(r, campo) + v);
}
void piuGiorni(char* r, long long giorni) {
    pds::setIntero(r, ex::EXE_GIORNI,
                   static_cast<int16_t>(pds::intero(r, ex::EXE_GIORNI) + giorni));
}
bool codice(const char* r, const char* c) {
    return std::memcmp(pds::posto(r, ex::EXE_CODICE), c, 2) == 0;
}

bool definizioneVoce(const char* voci, int k, std::vector<char>& definizione) {
    definizione.assign(2048, ' ');
    return labor::svc4::LeggiArchivioLire_Euro(pds::intero(voci, cb::CB_CODICE, k), 0, 32,
                                               "/usr/pag/base/causa", definizione.data(), 1) == 1;
}

// The worker's rows of the open archive: the highest row progressive and, when `trova` says
// so, the first row it accepts (copied into `trovata`).
template <typename Trova>
int scorriRighe(isam::ArchivioAperto& a, const std::vector<char>& chiave, Trova trova,
                std::vector<char>* trovata) {
    std::vector<char> r(chiave);
    pds::setIntero(r.data(), ex::EXE_PROGRESSIVO_2, 1);
    int massimo = 0;
    bool preso = false;
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (std::memcmp(r.data(), chiave.data(), LUNGHEZZA_CHIAVE_LAVORATORE) != 0) break;
        massimo = std::max(massimo, static_cast<int>(pds::intero(r.data(), ex::EXE_PROGRESSIVO_2)));
        if (!preso && trovata != nullptr && trova(r.data())) {
            *trovata = r;
            preso = true;
        }
    }
    return preso ? -massimo - 1 : massimo;
}

Dec percento(Dec valore, Dec aliquota) {
    return Dec::dividi(valore * aliquota, Dec::daIntero(100));
}

struct Contributi {
    Dec c[3];
    Dec r;
};

// The additional pays of an ordinary payslip take their share of the contributions into rows of
// their own.
void scorporaMensilitaAggiuntive(isam::ArchivioAperto& a, const std::vector<char>& chiave,
                                 const char* azienda, const char* dipendente, const char* busta,
                                 const char* voci, const char* ordinaria, Contributi& ct,
                                 Dec& imponibile) {
    if (!pds::inizia(busta, bu::BU_GENERE, "B")) return;
    std::vector<char> definizione;
    for (int k = 0; k < V_VOCI; ++k) {
        if (pds::intero(voci, cb::CB_CODICE, k) == 0) break;
        if (!definizioneVoce(voci, k, definizione)) continue;
        const char* classe = fnCodiceMensilitaAggiuntiva(definizione.data(), nullptr);
        if (classe == nullptr) continue;
        const Dec importo = pds::dec(voci, cb::CB_IMPORTO, k);
        // Without taxable pay left there is nothing to share out.
        if (imponibile.zero()) continue;
        Dec quote[4];
        for (int j = 0; j < 3; ++j) {
            quote[j] = Dec::dividi(ct.c[j] * importo, imponibile);
            ct.c[j] -= quote[j];
        }
        quote[3] = Dec::dividi(ct.r * importo, imponibile);
        ct.r -= quote[3];
        imponibile -= importo;
        const int mese = pds::intero(ordinaria, ex::EXE_MESE_BUSTA);
        const int progressivo = pds::intero(ordinaria, ex::EXE_PROGRESSIVO_2);
        std::vector<char> riga;
        const int esito = scorriRighe(
            a, chiave,
            [&](const char* r) {
                return pds::intero(r, ex::EXE_PROGRESSIVO_2) != progressivo &&
                       pds::intero(r, ex::EXE_MESE_BUSTA) == mese && codice(r, classe);
            },
            &riga);
        const bool presa = esito < 0;
        if (!presa) {
            riga.assign(chiave.begin(), chiave.end());
            pds::setIntero(riga.data(), ex::EXE_PROGRESSIVO_2, static_cast<int16_t>(esito + 1));
        }
        char* r = riga.data();
        fnImpostaQualificaDettaglio(azienda, dipendente, busta, r);
        pds::copia(r, ordinaria, ex::EXE_INIZIO);
        pds::copia(r, ordinaria, ex::EXE_FINE);
        fnPeriodoMensilitaAggiuntiva(azienda, dipendente, busta, definizione.data(),
                                     pds::dec(voci, cb::CB_QUANTITA, k), r);
        std::memcpy(pds::posto(r, ex::EXE_CODICE), classe, 2);
        piu(r, ex::ENR_CONBASE, quote[0]);
        piu(r, ex::ENR_CONAGG, quote[1]);
        piu(r, ex::ENR_CONSOL, quote[2]);
        piu(r, ex::EXE_AGEVOLAZIONE, quote[3]);
        piu(r, ex::EXE_IMPONIBILE, importo);
        pds::copia(r, ordinaria, ex::EXE_MESE_BUSTA);
        pds::copia(r, ordinaria, ex::EXE_CODICE_AGEVOLAZIONE);
        const int rc = presa ? a.riscrivi(riga) : a.aggiungi(riga);
        if (rc != 0)
            mostraErroreArchivio(presa ? "Errore <%d> in aggiornamento archivio: %s"
                                       : "Errore <%d> in scrittura archivio: %s",
                                 rc, "exenpdet");
    }
}

// The contributions of the slot, net of the reliefs, into the ordinary row (and the additional
// pays' rows).
void calcolaContributiDettaglio(isam::ArchivioAperto& a, const std::vector<char>& chiave,
                                const char* azienda, const char* dipendente, const char* busta,
                                char* altriDati, const char* voci, int slot, char* riga,
                                Dec sprec) {
    std::vector<char> ageali(pds::ageali::tracciato.lunghezza, ' ');
    std::memcpy(pds::posto(ageali.data(), pds::ageali::AG_CODICE),
                pds::posto(dipendente, di::DIP_CODICE_AGEVOLAZIONE),
                di::DIP_CODICE_AGEVOLAZIONE.lunghezza);
    const bool conAgevolazione = labor::svc4::LeggiArchivioLire_Euro(
                                     0, 0, 'A', "/usr/pag/base/ageali", ageali.data(), 1) == 1;
    const Dec p1 = pds::dec(ageali.data(), pds::ageali::AG_ALIQUOTA_1);
    const Dec p2 = pds::dec(ageali.data(), pds::ageali::AG_ALIQUOTA_2);
    const bool suiContributi = pds::inizia(ageali.data(), pds::ageali::AG_SUI_CONTRIBUTI, "C");
    Contributi ct;
    for (int k = 0; k < 3; ++k) {
        const Dec imponibile = pds::dec(altriDati, ab::AB_IMPONIBILE_PARTE, k);
        if (imponibile.zero()) continue;
        const Dec b = pds::dec(altriDati, ab::AB_CONTRIBUTO_B, k);
        const Dec c = pds::dec(altriDati, ab::AB_CONTRIBUTO_C, k);
        ct.c[k] = b + c;
        Dec sgravio;
        if (conAgevolazione) {
            if (suiContributi) {
                if (p1 > Dec()) sgravio += percento(c, p1);
                if (p2 > Dec()) sgravio += percento(b, p2);
            } else {
                if (p1 > Dec()) sgravio += std::min(percento(imponibile, p1), c);
                if (p2 > Dec()) sgravio += std::min(percento(imponibile, p2), b);
            }
        }
        ct.c[k] -= sgravio;
        ct.r += sgravio;
    }
    Dec imponibileSlot = pds::dec(altriDati, ab::AB_IMPONIBILI_ENTI, slot);
    scorporaMensilitaAggiuntive(a, chiave, azienda, dipendente, busta, voci, riga, ct,
                                imponibileSlot);
    pds::setDec(altriDati, ab::AB_IMPONIBILI_ENTI, imponibileSlot, slot);
    const Dec g = pds::dec(altriDati, ab::AB_IMPORTO_RECUPERO_L701) + sprec;
    const Dec h =
        pds::dec(altriDati, ab::AB_CONTRIBUTO_B) + pds::dec(altriDati, ab::AB_CONTRIBUTO_C);
    const Dec l = h + pds::dec(altriDati, ab::AB_CONTRIBUTO_B, 1) +
                  pds::dec(altriDati, ab::AB_CONTRIBUTO_C, 1);
    const Dec zero;
    auto aggiorna = [&](const pds::Campo& campo, Dec valore) {
        pds::setDec(riga, campo, std::max(pds::dec(riga, campo) + valore, zero));
    };
    aggiorna(ex::ENR_CONBASE, ct.c[0] - g);
    aggiorna(ex::ENR_CONAGG, g > h ? ct.c[1] - (g - h) : ct.c[1]);
    aggiorna(ex::ENR_CONSOL, g > l ? ct.c[2] - (g - l) : ct.c[2]);
    piu(riga, ex::EXE_AGEVOLAZIONE, ct.r + pds::dec(altriDati, ab::AB_IMPORTO_RECUPERO_L701));
}

}  // namespace

int fnIsTipoContribuzioneElenco(const char* tipo) {
    static constexpr const char* ELENCO[] = {"53", "54", "56", "57", "65", "69", "76", "78",
                                             "82", "83", "B3", "B4", "C3", "C4", "D3", "D4",
                                             "E1", "E2", "E3", "E4", "F1", "F2", "F3", "F4",
                                             "17", "F6", "M6", "P6", "S2", "S6", "V2", "V5"};
    for (const char* t : ELENCO)
        if (std::memcmp(tipo, t, 2) == 0) return 1;
    return 0;
}

int fnIsTipoContribuzioneElencoQualifica(const char* qualifica, const char* tipo) {
    if (pds::inizia(qualifica, pds::tabqu::TQ_TIPO_QUALIFICA, "5")) return 0;
    for (const char* t : {"A0", "B1", "B2", "C1", "C2", "D1", "D2"})
        if (std::memcmp(tipo, t, 2) == 0) return 1;
    return 0;
}

void sbImpostaTipoContribuzioneEnpals(const char* azienda, const char* dipendente,
                                      const char* busta, char* riga) {
    const int codice = pds::intero(busta, bu::BU_QUALIFICA);
    if (codice == 0) return;
    std::vector<char> qualifica(2048, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 1, CODICE_TABELLA_QUALIFICHE,
                                            "/usr/pag/base/tabqu", qualifica.data(), 1) != 1)
        return;
    char tipo[2] = {' ', ' '};
    if (labor::svc5::fnLeggiTipoContribuzioneW32(
            busta, 2, tipo, pds::intero(azienda, pds::ditte::DT_DITTA), 0, 0) != 1)
        return;
    auto tra = [&](std::initializer_list<const char*> tipi) {
        for (const char* t : tipi)
            if (std::memcmp(tipo, t, 2) == 0) return true;
        return false;
    };
    char esito = '1';
    if (tra({"G0", "G1", "S1", "S3", "S4", "S5", "S7"})) {
        esito = '7';
    } else if (tra({"H0"})) {
        esito = '2';
    } else if (tra({"H1", "S2", "S6"})) {
        esito = '8';
    } else {
        const bool elenco = fnIsTipoContribuzioneElenco(tipo) == 1;
        const bool test =
            elenco || fnIsTipoContribuzioneElencoQualifica(qualifica.data(), tipo) == 1;
        const bool flagS = pds::inizia(dipendente, di::DIP_TEMPO_DETERMINATO, "S");
        const bool codice6 = pds::inizia(dipendente, di::DIP_CLASSE_LAVORATORE, "6");
        switch (*pds::posto(dipendente, di::DIP_TIPO_DIPENDENTE)) {
            case 'C':
                if (flagS || test) esito = '0';
                break;
            case 'D':
            case 'S':
                if (codice6 || flagS || test)
                    esito = '8';
                else if (pds::inizia(dipendente, di::DIP_TEMPO_DETERMINATO, "N") && !elenco)
                    esito = '7';
                break;
            case 'N':
                if (codice6 || flagS || test) esito = '2';
                break;
            default:
                break;
        }
    }
    *pds::posto(riga, ex::EXE_TIPO_CONTRIBUZIONE) = esito;
}

int fnImpostaQualificaDettaglio(const char* azienda, const char* dipendente, const char* busta,
                                char* riga) {
    sbImpostaTipoContribuzioneEnpals(azienda, dipendente, busta, riga);
    std::memcpy(pds::posto(riga, ex::EXE_CODICE_37), pds::posto(dipendente, di::DIP_CODICE_1719),
                ex::EXE_CODICE_37.lunghezza);
    std::memcpy(pds::posto(riga, ex::EXE_QUALIFICA),
                pds::posto(dipendente, di::DIP_CODICE_QUALIFICA), ex::EXE_QUALIFICA.lunghezza);
    return 0;
}

void sbImpostaPeriodoDettaglio(const char* busta, char* riga) {
    const int32_t dal = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t al = pds::data(busta, bu::BU_PERIODO_FINE);
    const int32_t inizio = pds::intero(riga, ex::EXE_INIZIO);
    const int32_t fine = pds::intero(riga, ex::EXE_FINE);
    if (inizio == 0 || inizio > dal) pds::setIntero(riga, ex::EXE_INIZIO, dal);
    if (fine == 0 || fine < al) pds::setIntero(riga, ex::EXE_FINE, al);
}

void sbScriviDettaglioEnpalsDipendente(const char* parametri, const char* azienda,
                                       const char* dipendente, const char* busta, char* altriDati,
                                       const char* voci, int slot, const char* recordLavoratore,
                                       const char* modello, int primoSlot, char* tabella) {
    if (slot < 0 || slot > 9) return;
    // 1. The pay code of the slot.
    char codicePaga[2] = {' ', ' '};
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    if (!pds::dec(altriDati, ab::AB_CONTRIBUTI_ENTI_1, slot).zero() ||
        !pds::dec(altriDati, ab::AB_CONTRIBUTI_ENTI_2, slot).zero()) {
        const char* c = nullptr;
        if (genere == 'B') {
            c = pds::posto(dipendente, di::DIP_TIPO_RETRIBUZIONE);
        } else if (genere == 'A') {
            switch (*pds::posto(busta, bu::BU_SOTTOGENERE)) {
                case 'N':
                    c = pds::posto(dipendente, di::DIP_TIPO_RETRIBUZIONE);
                    break;
                case 'D':
                case 'S':
                    c = "GR";
                    break;
                case 'Q':
                    c = "QR";
                    break;
                case 'T':
                    c = "TR";
                    break;
                default:
                    break;
            }
        }
        if (c != nullptr) std::memcpy(codicePaga, c, 2);
    }
    const std::string percorso =
        percorsoArchivioLav(pds::intero(azienda, pds::ditte::DT_DITTA), "exenpdet");
    isam::ArchivioAperto a(percorso, 'u', 'm');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), percorso);
        return;
    }
    const std::size_t lunghezza =
        static_cast<std::size_t>(std::max(a.lunghezzaRecord(), LUNGHEZZA_DETTAGLIO));
    std::vector<char> chiave(lunghezza, ' ');
    std::memcpy(chiave.data(), modello, static_cast<std::size_t>(LUNGHEZZA_DETTAGLIO));
    chiaveLavoratore(chiave.data(), recordLavoratore);
    // 3. The row of the payslip's month and pay code, else a new one after the last.
    const int mese = pds::intero(busta, bu::BU_MESE);
    std::vector<char> riga;
    const int esito = scorriRighe(
        a, chiave,
        [&](const char* r) {
            return pds::intero(r, ex::EXE_MESE_BUSTA) == mese && codice(r, codicePaga);
        },
        &riga);
    const bool presa = esito < 0;
    if (!presa) {
        riga = chiave;
        pds::setIntero(riga.data(), ex::EXE_PROGRESSIVO_2, static_cast<int16_t>(esito + 1));
    }
    char* r = riga.data();
    const Dec agevolazionePrecedente = presa ? pds::dec(r, ex::EXE_AGEVOLAZIONE) : Dec();
    // 4, 5. Month, relief code and pay code.
    pds::setIntero(r, ex::EXE_MESE_BUSTA, mese);
    char codiceSprec[2];
    char importoSprec[7];
    Dec sprec;
    if (fnCodiceAgevolazioneSprec(busta, voci, codiceSprec, importoSprec) == 1) {
        std::memcpy(pds::posto(r, ex::EXE_CODICE_AGEVOLAZIONE), codiceSprec, 2);
        sprec = Dec::carica(importoSprec, 7);
        piu(r, ex::EXE_AGEVOLAZIONE, sprec);
    } else {
        std::memcpy(pds::posto(r, ex::EXE_CODICE_AGEVOLAZIONE),
                    pds::posto(dipendente, di::DIP_CODICE_AGEVOLAZIONE),
                    ex::EXE_CODICE_AGEVOLAZIONE.lunghezza);
    }
    std::memcpy(pds::posto(r, ex::EXE_CODICE), codicePaga, 2);
    // 6. Days, from the payslip's first slot only.
    const bool ordinario = fnIsCodiceRetribuzioneOrdinaria(r) == 1;
    if (primoSlot != 0) {
        if (genere == 'B') {
            if (ordinario && fnBustaConEventiMalattia(azienda, busta) == 0) {
                if (fnIsGiornalieroTempoPieno(dipendente, busta) == 1) {
                    piuGiorni(r, pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE).parteIntera());
                } else if (fnIsPartTimeTipoI(dipendente, busta) == 1) {
                    const int giorni = pds::intero(busta, bu::BU_GIORNI_PART_TIME);
                    const int anno = pds::intero(parametri, pds::parametri::PAR_ANNO);
                    const int meseDenuncia = pds::intero(parametri, pds::parametri::PAR_MESE);
                    if (giorni != 0) {
                        piuGiorni(r, giorni);
                    } else if (fnDataInAnnoMese(pds::posto(busta, bu::BU_DATA_ASSUNZIONE), anno,
                                                meseDenuncia) == 1 ||
                               fnDataInAnnoMese(pds::posto(busta, bu::BU_DATA_CESSAZIONE), anno,
                                                meseDenuncia) == 1) {
                        const Dec ore = pds::dec(dipendente, di::DIP_ORE_MENSILI_PROPRIE);
                        const Dec g =
                            ore.zero()
                                ? Dec()
                                : Dec::dividi(pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE), ore) *
                                      pds::dec(dipendente, di::DIP_ORE_MENSILI);
                        pds::setIntero(r, ex::EXE_GIORNI, static_cast<int16_t>(g.parteIntera()));
                    } else {
                        pds::setIntero(
                            r, ex::EXE_GIORNI,
                            static_cast<int16_t>(
                                pds::dec(dipendente, di::DIP_ORE_MENSILI).parteIntera()));
                    }
                } else {
                    char carenza[7];
                    sbGiorniCarenza(busta, voci, carenza);
                    piuGiorni(r, pds::intero(busta, bu::BU_GIORNI) +
                                     Dec::carica(carenza, 7).parteIntera());
                }
            } else {
                piuGiorni(r, pds::intero(busta, bu::BU_GIORNI));
            }
            if (ordinario) {
                char ferie[7];
                sbGiorniFerie(busta, voci, ferie);
                piuGiorni(r, Dec::carica(ferie, 7).parteIntera());
            }
        }
        piu(r, ex::ENR_TRATPENS, pds::dec(busta, bu::BU_TRATPENS));
    }
    // 7. The slot's events and rehearsals.
    if (pds::intero(busta, bu::BU_SETTORE) != 0) {
        ProveEnpals prove;
        fnRaccogliEventiDaVoci(azienda, dipendente, busta, voci, slot, &prove, tabella,
                               recordLavoratore);
        if (!prove.giorni.zero() && primoSlot != 0 && prove.contano)
            piuGiorni(r, prove.giorni.parteIntera());
        if (pds::inizia(busta, bu::BU_MALATTIA, "S"))
            sbRaccogliEventiMalattia(azienda, dipendente, busta, tabella, recordLavoratore);
        else if (pds::inizia(busta, bu::BU_INFORTUNIO, "S"))
            sbRaccogliEventiInfortunio(azienda, dipendente, busta, tabella, recordLavoratore);
    }
    // 8, 9. Qualification, period, the accrual of an additional pay.
    fnImpostaQualificaDettaglio(azienda, dipendente, busta, r);
    sbImpostaPeriodoDettaglio(busta, r);
    if (codice(r, "TR") || codice(r, "QR") || codice(r, "GR")) {
        std::vector<char> definizione;
        for (int k = 0; k < V_VOCI; ++k) {
            if (pds::intero(voci, cb::CB_CODICE, k) == 0) break;
            if (definizioneVoce(voci, k, definizione))
                fnPeriodoMensilitaAggiuntiva(azienda, dipendente, busta, definizione.data(),
                                             pds::dec(voci, cb::CB_QUANTITA, k), r);
        }
    }
    // 10. The row is stored before the additional pays' rows are looked up.
    int rc = presa ? a.riscrivi(riga) : a.aggiungi(riga);
    if (rc != 0) {
        mostraErroreArchivio(presa ? "Errore <%d> in aggiornamento archivio: %s"
                                   : "Errore <%d> in scrittura archivio: %s",
                             rc, percorso);
        return;
    }
    // 11 to 13. Contributions, taxable pay, relief within the contributions.
    calcolaContributiDettaglio(a, chiave, azienda, dipendente, busta, altriDati, voci, slot, r,
                               sprec);
    piu(r, ex::EXE_IMPONIBILE, pds::dec(altriDati, ab::AB_IMPONIBILI_ENTI, slot));
    char agevolazione[7];
    (pds::dec(r, ex::EXE_AGEVOLAZIONE) - agevolazionePrecedente).salva(agevolazione, 7);
    sbLimitaAgevolazione(altriDati, agevolazione);
    pds::setDec(r, ex::EXE_AGEVOLAZIONE, Dec::carica(agevolazione, 7) + agevolazionePrecedente);
    rc = a.riscrivi(riga);
    if (rc != 0) mostraErroreArchivio("Errore <%d> in aggiornamento archivio: %s", rc, percorso);
}

void sbImpostaPeriodoDettaglioCollaboratore(const char* parametri, const char* collaboratore,
                                            const char* busta, char* riga) {
    const int anno = pds::intero(parametri, pds::parametri::PAR_ANNO);
    const int mese = pds::intero(parametri, pds::parametri::PAR_MESE);
    const int32_t primo = core::numeroGiorno(anno, mese, 1);
    const int32_t ultimo = core::numeroGiorno(anno, mese, fnGiorniMese(mese, anno));
    int32_t inizio = pds::data(busta, sb::SB_DATA_INIZIO);
    const int32_t inizioContratto = pds::data(collaboratore, di::DIP_DATA_ASSUNZIONE);
    if (inizio < inizioContratto) inizio = inizioContratto;
    if (inizio < primo || inizio > ultimo) inizio = primo;
    int32_t fine = pds::data(busta, sb::SB_DATA_FINE);
    const int32_t fineContratto = pds::data(collaboratore, di::DIP_DATA_CESSAZIONE);
    const int32_t cessazione = pds::data(busta, sb::SB_DATA_CESSAZIONE);
    if (fineContratto != 0) {
        if (fineContratto < fine) fine = fineContratto;
    } else if (cessazione != 0 && cessazione < fine) {
        fine = cessazione;
    }
    if (fine < primo || fine > ultimo) fine = ultimo;
    const int32_t dal = pds::intero(riga, ex::EXE_INIZIO);
    const int32_t al = pds::intero(riga, ex::EXE_FINE);
    if (dal == 0 || dal > inizio) pds::setIntero(riga, ex::EXE_INIZIO, inizio);
    if (al == 0 || al < fine) pds::setIntero(riga, ex::EXE_FINE, fine);
}

void sbScriviDettaglioEnpalsCollaboratore(const char* parametri, const char* azienda,
                                          const char* collaboratore, const char* busta,
                                          const char* altriDati, const char* voci, int slot,
                                          const char* recordLavoratore, const char* modello) {
    if (slot < 0 || slot > 9) return;
    char tipo = '3';
    std::vector<char> contratto(LUNGHEZZA_CONTRATTO_COLLABORATORE, ' ');
    if (fnLeggiContrattoCollaboratore(parametri, busta, contratto.data()) == 0) {
        if (pds::inizia(contratto.data(), pds::contratt::CO_TIPO_RAPPORTO, "09")) tipo = '5';
        if (pds::inizia(contratto.data(), pds::contratt::CO_TIPO_RAPPORTO, "13")) tipo = '4';
    }
    const std::string percorso =
        percorsoArchivioLav(pds::intero(azienda, pds::ditte::DT_DITTA), "exenpdet");
    isam::ArchivioAperto a(percorso, 'u', 'm');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), percorso);
        return;
    }
    const std::size_t lunghezza =
        static_cast<std::size_t>(std::max(a.lunghezzaRecord(), LUNGHEZZA_DETTAGLIO));
    std::vector<char> riga(lunghezza, ' ');
    std::memcpy(riga.data(), modello, static_cast<std::size_t>(LUNGHEZZA_DETTAGLIO));
    chiaveLavoratore(riga.data(), recordLavoratore);
    // With the collaborators' contribution kinds every payslip has a row of its own.
    const int ultimo = scorriRighe(
        a, riga, [](const char*) { return false; }, nullptr);
    char* r = riga.data();
    pds::setIntero(r, ex::EXE_PROGRESSIVO_2, static_cast<int16_t>(ultimo + 1));
    pds::setIntero(r, ex::EXE_MESE_BUSTA, pds::intero(busta, sb::SB_MESE));
    char codiceSprec[2];
    char importoSprec[7];
    Dec sprec;
    if (fnCodiceAgevolazioneSprecCollaboratore(busta, voci, codiceSprec, importoSprec) == 1) {
        std::memcpy(pds::posto(r, ex::EXE_CODICE_AGEVOLAZIONE), codiceSprec, 2);
        sprec = Dec::carica(importoSprec, 7);
        piu(r, ex::EXE_AGEVOLAZIONE, sprec);
    } else {
        std::memcpy(pds::posto(r, ex::EXE_CODICE_AGEVOLAZIONE),
                    pds::posto(collaboratore, di::DIP_CODICE_AGEVOLAZIONE),
                    ex::EXE_CODICE_AGEVOLAZIONE.lunghezza);
    }
    std::memcpy(pds::posto(r, ex::EXE_CODICE), pds::posto(collaboratore, di::DIP_TIPO_RETRIBUZIONE),
                ex::EXE_CODICE.lunghezza);
    if (pds::inizia(busta, sb::SB_GENERE, "B")) piuGiorni(r, pds::intero(busta, sb::SB_GIORNI));
    piu(r, ex::EXE_IMPONIBILE, pds::dec(altriDati, ab::AB_IMPONIBILI_ENTI, slot));
    *pds::posto(r, ex::EXE_TIPO_CONTRIBUZIONE) = tipo;
    std::memcpy(pds::posto(r, ex::EXE_CODICE_37), pds::posto(collaboratore, di::DIP_CODICE_1719),
                ex::EXE_CODICE_37.lunghezza);
    std::memcpy(pds::posto(r, ex::EXE_QUALIFICA), pds::posto(collaboratore, di::DIP_CONTRATTO),
                ex::EXE_QUALIFICA.lunghezza);

    std::vector<char> ageali(pds::ageali::tracciato.lunghezza, ' ');
    std::memcpy(pds::posto(ageali.data(), pds::ageali::AG_CODICE),
                pds::posto(collaboratore, di::DIP_CODICE_AGEVOLAZIONE),
                di::DIP_CODICE_AGEVOLAZIONE.lunghezza);
    const bool conAgevolazione = labor::svc4::LeggiArchivioLire_Euro(
                                     0, 0, 'A', "/usr/pag/base/ageali", ageali.data(), 1) == 1;
    const Dec p1 = pds::dec(ageali.data(), pds::ageali::AG_ALIQUOTA_1);
    const Dec p2 = pds::dec(ageali.data(), pds::ageali::AG_ALIQUOTA_2);
    const pds::Campo* const CAMPI[] = {&ex::ENR_CONBASE, &ex::ENR_CONAGG, &ex::ENR_CONSOL};
    for (int k = 0; k < 3; ++k) {
        if (pds::dec(altriDati, ab::AB_IMPONIBILE_PARTE_COLLABORATORE, k).zero()) continue;
        const Dec b = pds::dec(altriDati, ab::AB_CONTRIBUTO_B_COLLABORATORE, k);
        const Dec c = pds::dec(altriDati, ab::AB_CONTRIBUTO_C_COLLABORATORE, k);
        Dec sgravio;
        if (conAgevolazione) {
            if (p1 > Dec()) sgravio += percento(c, p1);
            if (p2 > Dec()) sgravio += percento(b, p2);
        }
        piu(r, *CAMPI[k], b + c - sgravio);
        piu(r, ex::EXE_AGEVOLAZIONE, sgravio);
    }
    const Dec g = pds::dec(altriDati, ab::AB_IMPORTO_RECUPERO_L701) + sprec;
    const Dec h = pds::dec(altriDati, ab::AB_CONTRIBUTO_B_COLLABORATORE) +
                  pds::dec(altriDati, ab::AB_CONTRIBUTO_C_COLLABORATORE);
    const Dec l = h + pds::dec(altriDati, ab::AB_CONTRIBUTO_B_COLLABORATORE, 1) +
                  pds::dec(altriDati, ab::AB_CONTRIBUTO_C_COLLABORATORE, 1);
    const Dec zero;
    pds::setDec(r, ex::ENR_CONBASE, std::max(pds::dec(r, ex::ENR_CONBASE) - g, zero));
    if (g > h)
        pds::setDec(r, ex::ENR_CONAGG, std::max(pds::dec(r, ex::ENR_CONAGG) - (g - h), zero));
    if (g > l)
        pds::setDec(r, ex::ENR_CONSOL, std::max(pds::dec(r, ex::ENR_CONSOL) - (g - l), zero));
    piu(r, ex::EXE_AGEVOLAZIONE, pds::dec(altriDati, ab::AB_IMPORTO_RECUPERO_L701));
    sbImpostaPeriodoDettaglioCollaboratore(parametri, collaboratore, busta, r);
    char agevolazione[7];
    pds::dec(r, ex::EXE_AGEVOLAZIONE).salva(agevolazione, 7);
    sbLimitaAgevolazioneCollaboratore(altriDati, agevolazione);
    pds::setDec(r, ex::EXE_AGEVOLAZIONE, Dec::carica(agevolazione, 7));
    const int rc = a.aggiungi(riga);
    if (rc != 0) mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", rc, percorso);
}

}  // namespace kal::filing
