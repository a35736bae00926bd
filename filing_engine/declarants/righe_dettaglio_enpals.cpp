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
#include "filing_engine/employees/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/ageali.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
using core::Dec;
using namespace enpals;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int AZIENDA_CODICE = 1;
constexpr int CODICE_TABELLA_CAUSALI = 32;
constexpr const char* CAUSE_DIPENDENTI = "/usr/pag/base/causa";
constexpr const char* CAUSE_COLLABORATORI = "/usr/sub/base/causa";

constexpr int CAUSA_UNITA = 77;
constexpr int CAUSA_PERSONALIZZAZIONE = 133;
constexpr int VOCI = 40;
constexpr int VOCI_CODICI = 10;
constexpr int VOCI_QUANTITA = 130;
constexpr int VOCI_PERCENTUALE = 410;
constexpr int VOCI_IMPORTI = 970;

constexpr int BU_FLAG_MALATTIA = 119;
constexpr int BU_FLAG_INFORTUNIO = 199;
constexpr int BU_ORE_GIORNO = 1230;
constexpr int BU_ASSUNZIONE = 1540;
constexpr int BU_CESSAZIONE = 1765;
constexpr int BU_ORE_305 = 305;

constexpr int DIP_TIPO_PAGA = 170;
constexpr int DIP_ORE_305 = 305;
constexpr int DIP_TIPO_PART_TIME = 312;
constexpr int DIP_GIORNI_650 = 650;
constexpr int DIP_ORE_657 = 657;
constexpr int DIP_GIORNALIERO = 664;

constexpr int AD_CONTRIBUTI_DIPENDENTI = 1427;
constexpr int AD_CONTRIBUTI_COLLABORATORI = 1350;

// Row fields of the detail record without a name of their own.
constexpr int ENR_TIPO_CONTRIBUZIONE = 34;
constexpr int ENR_QUALIFICA = 35;
constexpr int ENR_CODICE_37 = 37;
constexpr int ENR_CODICE_AGEVOLAZIONE = 39;
constexpr int ENR_MESE_BUSTA = 118;
// The worker record's key.
constexpr int MT_MESE = 2;
constexpr int MT_ANNO = 4;
constexpr int MT_POSIZIONE = 6;
constexpr int MT_LAVORATORE = 16;
constexpr int MT_PROGRESSIVO = 32;

bool personalizzazione(const char* definizione, std::string_view nome) {
    return std::memcmp(definizione + CAUSA_PERSONALIZZAZIONE, nome.data(), nome.size()) == 0;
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
        const int voce = core::caricaInt16(voci + VOCI_CODICI + 2 * k);
        if (voce == 0) break;
        if (!leggiDefinizione(percorso, voce, definizione)) continue;
        for (int n = 0; n < 5; ++n) {
            const std::string nome = fmt::format("SPREC{}", n + 1);
            if (!personalizzazione(definizione.data(), nome)) continue;
            std::memcpy(codice, CODICI[n], 2);
            (-campi::decimale(voci, VOCI_IMPORTI + LD * k)).salva(importo, LD);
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
    const Dec oreGiorno = campi::decimale(busta, BU_ORE_GIORNO);
    std::vector<char> definizione;
    Dec somma;
    for (int k = 0; k < VOCI; ++k) {
        const int voce = core::caricaInt16(voci + VOCI_CODICI + 2 * k);
        if (voce == 0 || !leggiDefinizione(CAUSE_DIPENDENTI, voce, definizione)) continue;
        if (!scelta(definizione.data(), campi::decimale(voci, VOCI_PERCENTUALE + LD * k))) continue;
        const Dec q = campi::decimale(voci, VOCI_QUANTITA + LD * k);
        somma += definizione[CAUSA_UNITA] == 'H' ? inGiorni(q, oreGiorno) : q;
    }
    somma.salva(totale, LD);
}

void limita(const char* altriDati, int primo, char* agevolazione) {
    Dec tetto;
    for (int j = 0; j < 6; ++j)
        tetto += campi::decimale(altriDati, primo + LD * j);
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
    if (campi::intero(busta, bu::BU_MESE.offset) != cerca->mese ||
        busta[bu::BU_GENERE.offset] != 'B' || busta[bu::BU_PART_TIME.offset] != 'P' ||
        core::caricaInt32(busta + BU_ASSUNZIONE) != cerca->assunzione)
        return 1;
    cerca->ore = campi::decimale(busta, BU_ORE_305);
    cerca->trovata = true;
    return 2;
}

Dec orePartTimeBase(const char* azienda, const char* busta) {
    CercaPartTime cerca;
    cerca.mese = campi::intero(busta, bu::BU_MESE.offset);
    cerca.assunzione = core::caricaInt32(busta + BU_ASSUNZIONE);
    const std::string percorso =
        fmt::format("/usr/pag/{:04d}/buste", campi::intero(azienda, AZIENDA_CODICE));
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
        percorso.c_str(), campi::intero(busta, bu::BU_ANNO.offset), cerca.mese,
        campi::intero(busta, bu::BU_DIPENDENTE.offset), "B", 0, cerca.mese, ' ', 0, 0,
        fnVisitaBustaPartTime, &cerca);
    return cerca.trovata ? cerca.ore : Dec();
}

// The key of the worker's rows (row progressive 0) from the worker record.
void chiaveLavoratore(char* riga, const char* recordLavoratore) {
    std::memcpy(riga + ENR_ANNO, recordLavoratore + MT_ANNO, 2);
    std::memcpy(riga + ENR_MESE, recordLavoratore + MT_MESE, 2);
    std::memset(riga + ENR_MATRINPS, ' ', LUNGHEZZA_MATRINPS);
    std::memcpy(riga + ENR_MATRINPS, recordLavoratore + MT_POSIZIONE, LUNGHEZZA_POSIZIONE_ENPALS);
    std::memcpy(riga + ENR_CFDIP, recordLavoratore + MT_LAVORATORE, LUNGHEZZA_CFDIP);
    std::memcpy(riga + ENR_NUMELE, recordLavoratore + MT_PROGRESSIVO, 2);
    core::salvaInt16(riga + ENR_PROREC, 0);
}

// A row that takes no event share: an additional-pay row or an event row.
bool rigaSenzaEventi(const char* riga) {
    for (const char* c : {"QR", "TR", "IM", "MT", "AF", "AB", "AC"})
        if (std::memcmp(riga + ENR_CODICE, c, 2) == 0) return true;
    return false;
}

// Moves the event's share of pay and contributions out of the first row of its month.
void spostaQuota(isam::ArchivioAperto& exenpdet, const std::string& percorso,
                 const std::vector<char>& chiave, char* evento) {
    std::vector<char> riga(chiave);
    const int mese = core::caricaInt32(evento + EV_MESE);
    for (int rc = exenpdet.leggiDaChiave(riga); rc == 0; rc = exenpdet.leggiSuccessivo(riga)) {
        if (std::memcmp(riga.data(), chiave.data(), LUNGHEZZA_CHIAVE_LAVORATORE) != 0) return;
        if (campi::intero(riga.data(), ENR_MESE_BUSTA) != mese || rigaSenzaEventi(riga.data()))
            continue;
        char* r = riga.data();
        const Dec imponibileEvento = campi::decimale(evento, EV_IMPONIBILE);
        const Dec imponibileRiga = campi::decimale(r, ENR_IMPONIBILE);
        for (auto [campoRiga, campoEvento] : {std::pair{ENR_CONBASE, EV_CONBASE},
                                              {ENR_CONAGG, EV_CONAGG},
                                              {ENR_CONSOL, EV_CONSOL},
                                              {ENR_AGEVOLAZIONE, EV_AGEVOLAZIONE}}) {
            // A row without taxable pay has nothing to share out.
            const Dec quota =
                imponibileRiga.zero()
                    ? Dec()
                    : Dec::dividi(campi::decimale(r, campoRiga) * imponibileEvento, imponibileRiga);
            quota.salva(evento + campoEvento, LD);
            campi::salvaDecimale(r, campoRiga, campi::decimale(r, campoRiga) - quota);
        }
        campi::salvaDecimale(r, ENR_IMPONIBILE, imponibileRiga - imponibileEvento);
        std::memcpy(evento + EV_CODICE_AGEVOLAZIONE, r + ENR_CODICE_AGEVOLAZIONE, 2);
        evento[EV_TIPO_CONTRIBUZIONE] = r[ENR_TIPO_CONTRIBUZIONE];
        std::memcpy(evento + EV_CODICE_37, r + ENR_CODICE_37, 2);
        core::salvaInt32(evento + EV_QUALIFICA, core::caricaInt16(r + ENR_QUALIFICA));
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
    const int ditta = campi::intero(azienda, AZIENDA_CODICE);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", ditta);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), percorso);
        return -1;
    }
    const int anno = campi::intero(busta, bu::BU_ANNO.offset);
    const int lavoratore = campi::intero(busta, bu::BU_DIPENDENTE.offset);
    const int mese = campi::intero(busta, bu::BU_MESE.offset);
    std::vector<char> r(
        static_cast<std::size_t>(std::max(buste.lunghezzaRecord(), LUNGHEZZA_RECORD)), '\0');
    r[bu::BU_TIPO.offset] = 'B';
    core::salvaInt16(r.data() + bu::BU_ANNO.offset, static_cast<int16_t>(anno));
    core::salvaInt16(r.data() + bu::BU_DIPENDENTE.offset, static_cast<int16_t>(lavoratore));
    core::salvaInt16(r.data() + bu::BU_MESE.offset, static_cast<int16_t>(mese));
    std::vector<char> voci(LUNGHEZZA_RECORD, 0);
    std::vector<char> definizione;
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char* b = r.data();
        if (b[bu::BU_TIPO.offset] != 'B' || campi::intero(b, bu::BU_ANNO.offset) != anno ||
            campi::intero(b, bu::BU_DIPENDENTE.offset) != lavoratore ||
            campi::intero(b, bu::BU_MESE.offset) != mese)
            break;
        if (b[bu::BU_GENERE.offset] != 'A' && b[bu::BU_GENERE.offset] != 'B') continue;
        if (b[BU_FLAG_MALATTIA] == 'S' || b[BU_FLAG_INFORTUNIO] == 'S') return 1;
        std::fill(voci.begin(), voci.end(), 0);
        if (labor::files::fnLAVLeggiRecordCausaleWithPathNameW32(b, voci.data(), 1, ditta, 0) != 0)
            continue;
        for (int k = 0; k < VOCI; ++k) {
            const int voce = core::caricaInt16(voci.data() + VOCI_CODICI + 2 * k);
            if (voce == 0) break;
            if (!leggiDefinizione(CAUSE_DIPENDENTI, voce, definizione)) continue;
            const char* d = definizione.data();
            for (const char* nome : {"ALCIN ", "FIMIN ", "FIOTT ", "DOSAN ", "DOSAH "})
                if (personalizzazione(d, nome)) return 1;
            if (personalizzazione(d, "MCAREN")) {
                const Dec p = campi::decimale(voci.data(), VOCI_PERCENTUALE + LD * k);
                if (p.segno() > 0 && p < Dec::daIntero(100)) return 1;
            }
        }
    }
    return 0;
}

int fnIsGiornalieroTempoPieno(const char* dipendente, const char* busta) {
    return fnIsBustaPartTime(dipendente, busta) == 0 && dipendente[DIP_TIPO_PAGA] == '3' &&
                   dipendente[DIP_GIORNALIERO] == 'S'
               ? 1
               : 0;
}

int fnIsPartTimeTipoI(const char* dipendente, const char* busta) {
    return fnIsBustaPartTime(dipendente, busta) != 0 && dipendente[DIP_TIPO_PART_TIME] == 'I' ? 1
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
    limita(altriDati, AD_CONTRIBUTI_DIPENDENTI, agevolazione);
}

void sbLimitaAgevolazioneCollaboratore(const char* altriDati, char* agevolazione) {
    limita(altriDati, AD_CONTRIBUTI_COLLABORATORI, agevolazione);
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
    const int offsetMese = mensilita == 13   ? 393
                           : mensilita == 14 ? 389
                           : mensilita == 15 ? 411
                                             : 413;
    int ultimo = campi::intero(azienda, offsetMese);
    if (ultimo < 1 || ultimo > 12) ultimo = 12;  // no accrual month set: the calendar year
    const int anno = campi::intero(busta, bu::BU_ANNO.offset);
    int32_t inizio =
        ultimo == 12 ? core::numeroGiorno(anno, 1, 1) : core::numeroGiorno(anno - 1, ultimo + 1, 1);
    int32_t fine = core::numeroGiorno(anno, ultimo, fnGiorniMese(ultimo, anno));
    const int32_t assunzione = core::caricaInt32(busta + BU_ASSUNZIONE);
    const int32_t cessazione = core::caricaInt32(busta + BU_CESSAZIONE);
    if (inizio < assunzione) inizio = assunzione;
    if (cessazione != 0 && cessazione < fine) fine = cessazione;
    core::salvaInt32(riga + ENR_INIZIO, inizio);
    core::salvaInt32(riga + ENR_FINE, fine);

    const Dec giorniMese = campi::decimale(dipendente, DIP_GIORNI_650);
    Dec giorni;
    switch (definizione[CAUSA_UNITA]) {
        case 'M':
            giorni = quantita * giorniMese;
            break;
        case 'G':
            giorni = quantita * Dec::daIntero(12);
            break;
        case 'H': {
            Dec ore = campi::decimale(dipendente, DIP_ORE_657);
            if (personalizzazione(definizione, "TREDIP") ||
                personalizzazione(definizione, "QUATTP") ||
                personalizzazione(definizione, "QUINDP") ||
                personalizzazione(definizione, "SEDICP")) {
                if (fnIsBustaPartTime(dipendente, busta) != 0) {
                    ore = campi::decimale(dipendente, DIP_ORE_305);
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
    core::salvaInt16(riga + ENR_GIORNI,
                     static_cast<int16_t>(core::caricaInt16(riga + ENR_GIORNI) + interi));
    return interi;
}

void sbScriviDettagliEventi(const char* /*parametri*/, const char* azienda,
                            const char* /*dipendente*/, const char* recordLavoratore,
                            const char* modello, char* tabella) {
    const std::string percorso =
        percorsoArchivioLav(campi::intero(azienda, AZIENDA_CODICE), "exenpdet");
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
        const int progressivo = fnCercaUltimo(chiave.data(), percorso.c_str(), ENR_PROREC);
        core::salvaInt16(riga.data() + ENR_PROREC, static_cast<int16_t>(std::max(progressivo, 1)));
        char* r = riga.data();
        std::memcpy(r + ENR_CODICE, evento + EV_CODICE, 2);
        core::salvaInt16(r + ENR_GIORNI,
                         static_cast<int16_t>(campi::decimale(evento, EV_QUANTITA).parteIntera()));
        for (auto [campoRiga, campoEvento] : {std::pair{ENR_IMPONIBILE, EV_IMPONIBILE},
                                              {ENR_CONBASE, EV_CONBASE},
                                              {ENR_CONAGG, EV_CONAGG},
                                              {ENR_CONSOL, EV_CONSOL},
                                              {ENR_AGEVOLAZIONE, EV_AGEVOLAZIONE}})
            campi::salvaDecimale(r, campoRiga, campi::decimale(evento, campoEvento));
        core::salvaInt16(r + ENR_MESE_BUSTA,
                         static_cast<int16_t>(core::caricaInt32(evento + EV_MESE)));
        std::memcpy(r + ENR_CODICE_AGEVOLAZIONE, evento + EV_CODICE_AGEVOLAZIONE, 2);
        core::salvaInt32(r + ENR_INIZIO, core::caricaInt32(evento + EV_INIZIO));
        core::salvaInt32(r + ENR_FINE, core::caricaInt32(evento + EV_FINE));
        r[ENR_TIPO_CONTRIBUZIONE] = evento[EV_TIPO_CONTRIBUZIONE];
        std::memcpy(r + ENR_CODICE_37, evento + EV_CODICE_37, 2);
        core::salvaInt16(r + ENR_QUALIFICA,
                         static_cast<int16_t>(core::caricaInt32(evento + EV_QUALIFICA)));
        sbAzzeraTabellaEventi(evento, 1);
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
constexpr int QU_1310 = 1310;
constexpr int DIP_GENERE_232 = 232;
constexpr int DIP_CODICE_194 = 194;
constexpr int DIP_CODICE_1719 = 1719;
constexpr int DIP_FLAG_1768 = 1768;
constexpr int DIP_QUALIFICA_323 = 323;
constexpr int DIP_CODICE_PROPRIO = 1395;
constexpr int DIP_AGEVOLAZIONE = 1864;
constexpr int DIP_ORE = 305;
constexpr int DIP_GIORNI = 650;
constexpr int B_SOTTOTIPO = 12;
constexpr int B_GIORNI_37 = 37;
constexpr int B_LAVORATO_48 = 48;
constexpr int B_SETTORE = 150;
constexpr int B_FLAG_MALATTIA = 119;
constexpr int B_FLAG_INFORTUNIO = 199;
constexpr int B_TRATPENS = 733;
constexpr int B_QUALIFICA = 1747;
constexpr int B_ASSUNZIONE = 1540;
constexpr int B_CESSAZIONE = 1765;
constexpr int B_GIORNI_1785 = 1785;
constexpr int B_PERIODO_DAL = 1969;
constexpr int B_PERIODO_AL = 1973;
constexpr int AD_IMPONIBILE_SLOT = 66;
constexpr int AD_IMPORTO_136 = 136;
constexpr int AD_IMPORTO_324 = 324;
constexpr int AD_AGEVOLAZIONE = 481;
constexpr int AD_IMPONIBILE_PARTE = 1406;
constexpr int AD_CONTRIBUTO_B = 1427;
constexpr int AD_CONTRIBUTO_C = 1448;
constexpr int R_TIPO = 34;
constexpr int R_QUALIFICA = 35;
constexpr int R_CODICE_37 = 37;
constexpr int R_CODICE_AGEVOLAZIONE = 39;
constexpr int R_MESE_BUSTA = 118;
constexpr int PAR_ANNO_DENUNCIA = 19;
constexpr int PAR_MESE_DENUNCIA = 21;
constexpr int V_CODICI = 10, V_QUANTITA = 130, V_IMPORTI = 970, V_VOCI = 40;

Dec dec(const char* r, int offset) {
    return campi::decimale(r, offset);
}
void piu(char* r, int offset, Dec v) {
    campi::salvaDecimale(r, offset, dec(r, offset) + v);
}
void piuGiorni(char* r, long long giorni) {
    core::salvaInt16(r + ENR_GIORNI,
                     static_cast<int16_t>(core::caricaInt16(r + ENR_GIORNI) + giorni));
}
bool codice(const char* r, const char* c) {
    return std::memcmp(r + ENR_CODICE, c, 2) == 0;
}

bool definizioneVoce(const char* voci, int k, std::vector<char>& definizione) {
    definizione.assign(2048, ' ');
    return labor::svc4::LeggiArchivioLire_Euro(core::caricaInt16(voci + V_CODICI + 2 * k), 0, 32,
                                               "/usr/pag/base/causa", definizione.data(), 1) == 1;
}

// The worker's rows of the open archive: the highest row progressive and, when `trova` says
// so, the first row it accepts (copied into `trovata`).
template <typename Trova>
int scorriRighe(isam::ArchivioAperto& a, const std::vector<char>& chiave, Trova trova,
                std::vector<char>* trovata) {
    std::vector<char> r(chiave);
    core::salvaInt16(r.data() + ENR_PROREC, 1);
    int massimo = 0;
    bool preso = false;
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (std::memcmp(r.data(), chiave.data(), LUNGHEZZA_CHIAVE_LAVORATORE) != 0) break;
        massimo = std::max(massimo, static_cast<int>(core::caricaInt16(r.data() + ENR_PROREC)));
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
    if (busta[pds::buste::BU_GENERE.offset] != 'B') return;
    std::vector<char> definizione;
    for (int k = 0; k < V_VOCI; ++k) {
        if (core::caricaInt16(voci + V_CODICI + 2 * k) == 0) break;
        if (!definizioneVoce(voci, k, definizione)) continue;
        const char* classe = fnCodiceMensilitaAggiuntiva(definizione.data(), nullptr);
        if (classe == nullptr) continue;
        const Dec importo = dec(voci, V_IMPORTI + LD7 * k);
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
        const int mese = core::caricaInt16(ordinaria + R_MESE_BUSTA);
        const int progressivo = core::caricaInt16(ordinaria + ENR_PROREC);
        std::vector<char> riga;
        const int esito = scorriRighe(
            a, chiave,
            [&](const char* r) {
                return core::caricaInt16(r + ENR_PROREC) != progressivo &&
                       core::caricaInt16(r + R_MESE_BUSTA) == mese && codice(r, classe);
            },
            &riga);
        const bool presa = esito < 0;
        if (!presa) {
            riga.assign(chiave.begin(), chiave.end());
            core::salvaInt16(riga.data() + ENR_PROREC, static_cast<int16_t>(esito + 1));
        }
        char* r = riga.data();
        fnImpostaQualificaDettaglio(azienda, dipendente, busta, r);
        std::memcpy(r + ENR_INIZIO, ordinaria + ENR_INIZIO, 8);
        fnPeriodoMensilitaAggiuntiva(azienda, dipendente, busta, definizione.data(),
                                     dec(voci, V_QUANTITA + LD7 * k), r);
        std::memcpy(r + ENR_CODICE, classe, 2);
        piu(r, ENR_CONBASE, quote[0]);
        piu(r, ENR_CONAGG, quote[1]);
        piu(r, ENR_CONSOL, quote[2]);
        piu(r, ENR_AGEVOLAZIONE, quote[3]);
        piu(r, ENR_IMPONIBILE, importo);
        std::memcpy(r + R_MESE_BUSTA, ordinaria + R_MESE_BUSTA, 2);
        std::memcpy(r + R_CODICE_AGEVOLAZIONE, ordinaria + R_CODICE_AGEVOLAZIONE, 2);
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
    std::memcpy(ageali.data() + pds::ageali::AG_CODICE.offset, dipendente + DIP_AGEVOLAZIONE, 3);
    const bool conAgevolazione = labor::svc4::LeggiArchivioLire_Euro(
                                     0, 0, 'A', "/usr/pag/base/ageali", ageali.data(), 1) == 1;
    const Dec p1 = dec(ageali.data(), pds::ageali::AG_ALIQUOTA_1.offset);
    const Dec p2 = dec(ageali.data(), pds::ageali::AG_ALIQUOTA_2.offset);
    const bool suiContributi = ageali[pds::ageali::AG_SUI_CONTRIBUTI.offset] == 'C';
    Contributi ct;
    for (int k = 0; k < 3; ++k) {
        const Dec imponibile = dec(altriDati, AD_IMPONIBILE_PARTE + LD7 * k);
        if (imponibile.zero()) continue;
        const Dec b = dec(altriDati, AD_CONTRIBUTO_B + LD7 * k);
        const Dec c = dec(altriDati, AD_CONTRIBUTO_C + LD7 * k);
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
    const int offsetSlot = AD_IMPONIBILE_SLOT + LD7 * slot;
    Dec imponibileSlot = dec(altriDati, offsetSlot);
    scorporaMensilitaAggiuntive(a, chiave, azienda, dipendente, busta, voci, riga, ct,
                                imponibileSlot);
    campi::salvaDecimale(altriDati, offsetSlot, imponibileSlot);
    const Dec g = dec(altriDati, AD_AGEVOLAZIONE) + sprec;
    const Dec h = dec(altriDati, AD_CONTRIBUTO_B) + dec(altriDati, AD_CONTRIBUTO_C);
    const Dec l = h + dec(altriDati, AD_CONTRIBUTO_B + LD7) + dec(altriDati, AD_CONTRIBUTO_C + LD7);
    const Dec zero;
    auto aggiorna = [&](int campo, Dec valore) {
        campi::salvaDecimale(riga, campo, std::max(dec(riga, campo) + valore, zero));
    };
    aggiorna(ENR_CONBASE, ct.c[0] - g);
    aggiorna(ENR_CONAGG, g > h ? ct.c[1] - (g - h) : ct.c[1]);
    aggiorna(ENR_CONSOL, g > l ? ct.c[2] - (g - l) : ct.c[2]);
    piu(riga, ENR_AGEVOLAZIONE, ct.r + dec(altriDati, AD_AGEVOLAZIONE));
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
    if (qualifica[QU_1310] == '5') return 0;
    for (const char* t : {"A0", "B1", "B2", "C1", "C2", "D1", "D2"})
        if (std::memcmp(tipo, t, 2) == 0) return 1;
    return 0;
}

void sbImpostaTipoContribuzioneEnpals(const char* azienda, const char* dipendente,
                                      const char* busta, char* riga) {
    const int codice = core::caricaInt16(busta + B_QUALIFICA);
    if (codice == 0) return;
    std::vector<char> qualifica(2048, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 1, CODICE_TABELLA_QUALIFICHE,
                                            "/usr/pag/base/tabqu", qualifica.data(), 1) != 1)
        return;
    char tipo[2] = {' ', ' '};
    if (labor::svc5::fnLeggiTipoContribuzioneW32(busta, 2, tipo, campi::intero(azienda, 1), 0, 0) !=
        1)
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
        const bool flagS = dipendente[DIP_FLAG_1768] == 'S';
        const bool codice6 = dipendente[DIP_CODICE_194] == '6';
        switch (dipendente[DIP_GENERE_232]) {
            case 'C':
                if (flagS || test) esito = '0';
                break;
            case 'D':
            case 'S':
                if (codice6 || flagS || test)
                    esito = '8';
                else if (dipendente[DIP_FLAG_1768] == 'N' && !elenco)
                    esito = '7';
                break;
            case 'N':
                if (codice6 || flagS || test) esito = '2';
                break;
            default:
                break;
        }
    }
    riga[R_TIPO] = esito;
}

int fnImpostaQualificaDettaglio(const char* azienda, const char* dipendente, const char* busta,
                                char* riga) {
    sbImpostaTipoContribuzioneEnpals(azienda, dipendente, busta, riga);
    std::memcpy(riga + R_CODICE_37, dipendente + DIP_CODICE_1719, 2);
    std::memcpy(riga + R_QUALIFICA, dipendente + DIP_QUALIFICA_323, 2);
    return 0;
}

void sbImpostaPeriodoDettaglio(const char* busta, char* riga) {
    const int32_t dal = core::caricaInt32(busta + B_PERIODO_DAL);
    const int32_t al = core::caricaInt32(busta + B_PERIODO_AL);
    const int32_t inizio = core::caricaInt32(riga + ENR_INIZIO);
    const int32_t fine = core::caricaInt32(riga + ENR_FINE);
    if (inizio == 0 || inizio > dal) core::salvaInt32(riga + ENR_INIZIO, dal);
    if (fine == 0 || fine < al) core::salvaInt32(riga + ENR_FINE, al);
}

void sbScriviDettaglioEnpalsDipendente(const char* parametri, const char* azienda,
                                       const char* dipendente, const char* busta, char* altriDati,
                                       const char* voci, int slot, const char* recordLavoratore,
                                       const char* modello, int primoSlot, char* tabella) {
    if (slot < 0 || slot > 9) return;
    // 1. The pay code of the slot.
    char codicePaga[2] = {' ', ' '};
    const char genere = busta[pds::buste::BU_GENERE.offset];
    if (!dec(altriDati, AD_IMPORTO_136 + LD7 * slot).zero() ||
        !dec(altriDati, AD_IMPORTO_324 + LD7 * slot).zero()) {
        const char* c = nullptr;
        if (genere == 'B') {
            c = dipendente + DIP_CODICE_PROPRIO;
        } else if (genere == 'A') {
            switch (busta[B_SOTTOTIPO]) {
                case 'N':
                    c = dipendente + DIP_CODICE_PROPRIO;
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
    const std::string percorso = percorsoArchivioLav(campi::intero(azienda, 1), "exenpdet");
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
    const int mese = campi::intero(busta, pds::buste::BU_MESE.offset);
    std::vector<char> riga;
    const int esito = scorriRighe(
        a, chiave,
        [&](const char* r) {
            return core::caricaInt16(r + R_MESE_BUSTA) == mese && codice(r, codicePaga);
        },
        &riga);
    const bool presa = esito < 0;
    if (!presa) {
        riga = chiave;
        core::salvaInt16(riga.data() + ENR_PROREC, static_cast<int16_t>(esito + 1));
    }
    char* r = riga.data();
    const Dec agevolazionePrecedente = presa ? dec(r, ENR_AGEVOLAZIONE) : Dec();
    // 4, 5. Month, relief code and pay code.
    core::salvaInt16(r + R_MESE_BUSTA, static_cast<int16_t>(mese));
    char codiceSprec[2];
    char importoSprec[7];
    Dec sprec;
    if (fnCodiceAgevolazioneSprec(busta, voci, codiceSprec, importoSprec) == 1) {
        std::memcpy(r + R_CODICE_AGEVOLAZIONE, codiceSprec, 2);
        sprec = Dec::carica(importoSprec, 7);
        piu(r, ENR_AGEVOLAZIONE, sprec);
    } else {
        std::memcpy(r + R_CODICE_AGEVOLAZIONE, dipendente + DIP_AGEVOLAZIONE, 2);
    }
    std::memcpy(r + ENR_CODICE, codicePaga, 2);
    // 6. Days, from the payslip's first slot only.
    const bool ordinario = fnIsCodiceRetribuzioneOrdinaria(r) == 1;
    if (primoSlot != 0) {
        if (genere == 'B') {
            if (ordinario && fnBustaConEventiMalattia(azienda, busta) == 0) {
                if (fnIsGiornalieroTempoPieno(dipendente, busta) == 1) {
                    piuGiorni(r, dec(busta, B_LAVORATO_48).parteIntera());
                } else if (fnIsPartTimeTipoI(dipendente, busta) == 1) {
                    const int giorni = core::caricaInt16(busta + B_GIORNI_1785);
                    const int anno = core::caricaInt16(parametri + PAR_ANNO_DENUNCIA);
                    const int meseDenuncia = core::caricaInt16(parametri + PAR_MESE_DENUNCIA);
                    if (giorni != 0) {
                        piuGiorni(r, giorni);
                    } else if (fnDataInAnnoMese(busta + B_ASSUNZIONE, anno, meseDenuncia) == 1 ||
                               fnDataInAnnoMese(busta + B_CESSAZIONE, anno, meseDenuncia) == 1) {
                        const Dec ore = dec(dipendente, DIP_ORE);
                        const Dec g = ore.zero() ? Dec()
                                                 : Dec::dividi(dec(busta, B_LAVORATO_48), ore) *
                                                       dec(dipendente, DIP_GIORNI);
                        core::salvaInt16(r + ENR_GIORNI, static_cast<int16_t>(g.parteIntera()));
                    } else {
                        core::salvaInt16(
                            r + ENR_GIORNI,
                            static_cast<int16_t>(dec(dipendente, DIP_GIORNI).parteIntera()));
                    }
                } else {
                    char carenza[7];
                    sbGiorniCarenza(busta, voci, carenza);
                    piuGiorni(r, core::caricaInt16(busta + B_GIORNI_37) +
                                     Dec::carica(carenza, 7).parteIntera());
                }
            } else {
                piuGiorni(r, core::caricaInt16(busta + B_GIORNI_37));
            }
            if (ordinario) {
                char ferie[7];
                sbGiorniFerie(busta, voci, ferie);
                piuGiorni(r, Dec::carica(ferie, 7).parteIntera());
            }
        }
        piu(r, ENR_TRATPENS, dec(busta, B_TRATPENS));
    }
    // 7. The slot's events and rehearsals.
    if (core::caricaInt16(busta + B_SETTORE) != 0) {
        ProveEnpals prove;
        fnRaccogliEventiDaVoci(azienda, dipendente, busta, voci, slot, &prove, tabella,
                               recordLavoratore);
        if (!prove.giorni.zero() && primoSlot != 0 && prove.contano)
            piuGiorni(r, prove.giorni.parteIntera());
        if (busta[B_FLAG_MALATTIA] == 'S')
            sbRaccogliEventiMalattia(azienda, dipendente, busta, tabella, recordLavoratore);
        else if (busta[B_FLAG_INFORTUNIO] == 'S')
            sbRaccogliEventiInfortunio(azienda, dipendente, busta, tabella, recordLavoratore);
    }
    // 8, 9. Qualification, period, the accrual of an additional pay.
    fnImpostaQualificaDettaglio(azienda, dipendente, busta, r);
    sbImpostaPeriodoDettaglio(busta, r);
    if (codice(r, "TR") || codice(r, "QR") || codice(r, "GR")) {
        std::vector<char> definizione;
        for (int k = 0; k < V_VOCI; ++k) {
            if (core::caricaInt16(voci + V_CODICI + 2 * k) == 0) break;
            if (definizioneVoce(voci, k, definizione))
                fnPeriodoMensilitaAggiuntiva(azienda, dipendente, busta, definizione.data(),
                                             dec(voci, V_QUANTITA + LD7 * k), r);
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
    piu(r, ENR_IMPONIBILE, dec(altriDati, AD_IMPONIBILE_SLOT + LD7 * slot));
    char agevolazione[7];
    (dec(r, ENR_AGEVOLAZIONE) - agevolazionePrecedente).salva(agevolazione, 7);
    sbLimitaAgevolazione(altriDati, agevolazione);
    campi::salvaDecimale(r, ENR_AGEVOLAZIONE,
                         Dec::carica(agevolazione, 7) + agevolazionePrecedente);
    rc = a.riscrivi(riga);
    if (rc != 0) mostraErroreArchivio("Errore <%d> in aggiornamento archivio: %s", rc, percorso);
}

void sbImpostaPeriodoDettaglioCollaboratore(const char* parametri, const char* collaboratore,
                                            const char* busta, char* riga) {
    const int anno = core::caricaInt16(parametri + PAR_ANNO_DENUNCIA);
    const int mese = core::caricaInt16(parametri + PAR_MESE_DENUNCIA);
    const int32_t primo = core::numeroGiorno(anno, mese, 1);
    const int32_t ultimo = core::numeroGiorno(anno, mese, fnGiorniMese(mese, anno));
    int32_t inizio = core::caricaInt32(busta + B_ASSUNZIONE);
    const int32_t inizioContratto = core::caricaInt32(collaboratore + 56);
    if (inizio < inizioContratto) inizio = inizioContratto;
    if (inizio < primo || inizio > ultimo) inizio = primo;
    int32_t fine = core::caricaInt32(busta + 1554);
    const int32_t fineContratto = core::caricaInt32(collaboratore + 843);
    const int32_t cessazione = core::caricaInt32(busta + B_CESSAZIONE);
    if (fineContratto != 0) {
        if (fineContratto < fine) fine = fineContratto;
    } else if (cessazione != 0 && cessazione < fine) {
        fine = cessazione;
    }
    if (fine < primo || fine > ultimo) fine = ultimo;
    const int32_t dal = core::caricaInt32(riga + ENR_INIZIO);
    const int32_t al = core::caricaInt32(riga + ENR_FINE);
    if (dal == 0 || dal > inizio) core::salvaInt32(riga + ENR_INIZIO, inizio);
    if (al == 0 || al < fine) core::salvaInt32(riga + ENR_FINE, fine);
}

void sbScriviDettaglioEnpalsCollaboratore(const char* parametri, const char* azienda,
                                          const char* collaboratore, const char* busta,
                                          const char* altriDati, const char* voci, int slot,
                                          const char* recordLavoratore, const char* modello) {
    if (slot < 0 || slot > 9) return;
    char tipo = '3';
    std::vector<char> contratto(LUNGHEZZA_CONTRATTO_COLLABORATORE, ' ');
    if (fnLeggiContrattoCollaboratoreBusta(parametri, busta, contratto.data()) == 0) {
        if (std::memcmp(contratto.data() + 254, "09", 2) == 0) tipo = '5';
        if (std::memcmp(contratto.data() + 254, "13", 2) == 0) tipo = '4';
    }
    const std::string percorso = percorsoArchivioLav(campi::intero(azienda, 1), "exenpdet");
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
    core::salvaInt16(r + ENR_PROREC, static_cast<int16_t>(ultimo + 1));
    core::salvaInt16(r + R_MESE_BUSTA,
                     static_cast<int16_t>(campi::intero(busta, pds::buste::BU_MESE.offset)));
    char codiceSprec[2];
    char importoSprec[7];
    Dec sprec;
    if (fnCodiceAgevolazioneSprecCollaboratore(busta, voci, codiceSprec, importoSprec) == 1) {
        std::memcpy(r + R_CODICE_AGEVOLAZIONE, codiceSprec, 2);
        sprec = Dec::carica(importoSprec, 7);
        piu(r, ENR_AGEVOLAZIONE, sprec);
    } else {
        std::memcpy(r + R_CODICE_AGEVOLAZIONE, collaboratore + DIP_AGEVOLAZIONE, 2);
    }
    std::memcpy(r + ENR_CODICE, collaboratore + DIP_CODICE_PROPRIO, 2);
    if (busta[pds::buste::BU_GENERE.offset] == 'B') piuGiorni(r, core::caricaInt16(busta + 152));
    piu(r, ENR_IMPONIBILE, dec(altriDati, AD_IMPONIBILE_SLOT + LD7 * slot));
    r[R_TIPO] = tipo;
    std::memcpy(r + R_CODICE_37, collaboratore + DIP_CODICE_1719, 2);
    std::memcpy(r + R_QUALIFICA, collaboratore + 198, 2);

    std::vector<char> ageali(pds::ageali::tracciato.lunghezza, ' ');
    std::memcpy(ageali.data() + pds::ageali::AG_CODICE.offset, collaboratore + DIP_AGEVOLAZIONE, 3);
    const bool conAgevolazione = labor::svc4::LeggiArchivioLire_Euro(
                                     0, 0, 'A', "/usr/pag/base/ageali", ageali.data(), 1) == 1;
    const Dec p1 = dec(ageali.data(), pds::ageali::AG_ALIQUOTA_1.offset);
    const Dec p2 = dec(ageali.data(), pds::ageali::AG_ALIQUOTA_2.offset);
    constexpr int CAMPI[] = {ENR_CONBASE, ENR_CONAGG, ENR_CONSOL};
    for (int k = 0; k < 3; ++k) {
        if (dec(altriDati, 1329 + LD7 * k).zero()) continue;
        const Dec b = dec(altriDati, 1350 + LD7 * k);
        const Dec c = dec(altriDati, 1371 + LD7 * k);
        Dec sgravio;
        if (conAgevolazione) {
            if (p1 > Dec()) sgravio += percento(c, p1);
            if (p2 > Dec()) sgravio += percento(b, p2);
        }
        piu(r, CAMPI[k], b + c - sgravio);
        piu(r, ENR_AGEVOLAZIONE, sgravio);
    }
    const Dec g = dec(altriDati, AD_AGEVOLAZIONE) + sprec;
    const Dec h = dec(altriDati, 1350) + dec(altriDati, 1371);
    const Dec l = h + dec(altriDati, 1357) + dec(altriDati, 1378);
    const Dec zero;
    campi::salvaDecimale(r, ENR_CONBASE, std::max(dec(r, ENR_CONBASE) - g, zero));
    if (g > h) campi::salvaDecimale(r, ENR_CONAGG, std::max(dec(r, ENR_CONAGG) - (g - h), zero));
    if (g > l) campi::salvaDecimale(r, ENR_CONSOL, std::max(dec(r, ENR_CONSOL) - (g - l), zero));
    piu(r, ENR_AGEVOLAZIONE, dec(altriDati, AD_AGEVOLAZIONE));
    sbImpostaPeriodoDettaglioCollaboratore(parametri, collaboratore, busta, r);
    char agevolazione[7];
    campi::salvaDecimale(agevolazione, 0, dec(r, ENR_AGEVOLAZIONE));
    sbLimitaAgevolazioneCollaboratore(altriDati, agevolazione);
    campi::salvaDecimale(r, ENR_AGEVOLAZIONE, Dec::carica(agevolazione, 7));
    const int rc = a.aggiungi(riga);
    if (rc != 0) mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", rc, percorso);
}

}  // namespace kal::filing
