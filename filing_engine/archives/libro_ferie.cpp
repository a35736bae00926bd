#include "filing_engine/archives/libro_ferie.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace fp = pds::feper;
namespace di = pds::dip;
using core::Dec;

constexpr int ULTIMO_ANNO_VECCHIA_GESTIONE = 2010;
constexpr int NUMERO_SLOT = 5;
constexpr int MAX_ORE_GIORNALIERE = 8;
constexpr const char* TABELLA_CONTRATTI = "/usr/pag/base/tabco";
constexpr const char* TABELLA_QUALIFICHE = "/usr/pag/base/tabqu";

// The employee's contract record ('1', contract code 198, level 200); false when missing.
bool leggiContratto(const char* dipendente, std::vector<char>& contratto) {
    contratto.assign(pds::tabco::tracciato.lunghezza, 0);
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_CONTRATTO),
                pds::posto(dipendente, di::DIP_CONTRATTO), 2);
    *pds::posto(contratto.data(), pds::tabco::TC_LIVELLO) =
        *pds::posto(dipendente, di::DIP_LIVELLO);
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', TABELLA_CONTRATTI, contratto.data(), 0) >
           0;
}

struct Periodo {
    int anno = 0, mese = 0;
    friend bool operator<(Periodo a, Periodo b) {
        return a.anno != b.anno ? a.anno < b.anno : a.mese < b.mese;
    }
    friend bool operator>(Periodo a, Periodo b) { return b < a; }
};

int meseInizioFamiglia(const char* recordAzienda, char famiglia) {
    switch (famiglia) {
        case 'F':
            return pds::intero(recordAzienda, pds::ditte::DT_INIZIO_FERIE);
        case 'P':
            return pds::intero(recordAzienda, pds::ditte::DT_INIZIO_PERMESSI);
        default:
            return pds::intero(recordAzienda, pds::ditte::DT_INIZIO_ALTRI);
    }
}

bool registroAttivo(const char* recordAzienda, char famiglia) {
    switch (famiglia) {
        case 'F':
            return *pds::posto(recordAzienda, pds::ditte::DT_LEDGER_FERIE) == 'S';
        case 'P':
            return *pds::posto(recordAzienda, pds::ditte::DT_LEDGER_PERMESSI) == 'S';
        case 'A':
            return *pds::posto(recordAzienda, pds::ditte::DT_LEDGER_ALTRI) == 'S';
    }
    return false;
}

int scadenzaContratto(const std::vector<char>& contratto, char famiglia) {
    const pds::Campo& campo = famiglia == 'F'   ? pds::tabco::TC_SCADENZA_FERIE
                              : famiglia == 'P' ? pds::tabco::TC_SCADENZA_PERMESSI
                                                : pds::tabco::TC_SCADENZA_ALTRI;
    return pds::intero(contratto.data(), campo);
}

// Walks the ledger records of one family, employee and record type from a period on, while they
// stay inside `fine` and, with a month, not after the payslip's month of its year. The visitor
// sees each record.
template <class Visitatore>
void scorriRegistro(isam::ArchivioAperto& registro, char famiglia, int dipendente, char tipo,
                    Periodo inizio, Periodo fine, Periodo busta, Visitatore&& visita) {
    std::array<char, LUNGHEZZA_RECORD_FEPER> r{};
    pds::recordVuoto(fp::tracciato, r.data());
    *pds::posto(r.data(), fp::FP_FAMIGLIA) = famiglia;
    pds::setIntero(r.data(), fp::FP_DIPENDENTE, dipendente);
    *pds::posto(r.data(), fp::FP_TIPO_RECORD) = tipo;
    pds::setIntero(r.data(), fp::FP_ANNO, inizio.anno);
    pds::setIntero(r.data(), fp::FP_MESE, inizio.mese);
    pds::setIntero(r.data(), fp::FP_NUMERO, -32768);
    *pds::posto(r.data(), fp::FP_SOTTOCODICE) = '\0';
    *pds::posto(r.data(), fp::FP_LETTERA) = '\0';
    for (int rc = registro.leggiDaChiave(r); rc == 0; rc = registro.leggiSuccessivo(r)) {
        if (*pds::posto(r.data(), fp::FP_FAMIGLIA) != famiglia ||
            pds::intero(r.data(), fp::FP_DIPENDENTE) != dipendente ||
            *pds::posto(r.data(), fp::FP_TIPO_RECORD) != tipo)
            break;
        const Periodo p{pds::intero(r.data(), fp::FP_ANNO), pds::intero(r.data(), fp::FP_MESE)};
        if (p > fine) break;
        if (busta.mese != 0 && p.anno == busta.anno && p.mese > busta.mese) break;
        visita(r.data(), p);
    }
}

// One slot of a residue record, its fields taken out together so that sorting moves them all.
struct Slot {
    int annoMaturazione, annoAggiornamento, meseAggiornamento, numeroAggiornamento;
    char residuo[7], residuo2[7], importo3[7];
    char unita;
};

Slot leggiSlot(const char* r, int i) {
    Slot s{};
    s.annoMaturazione = pds::intero(r, fp::FP_ANNO_MATURAZIONE, i);
    s.annoAggiornamento = pds::intero(r, fp::FP_ANNO_AGGIORNAMENTO, i);
    s.meseAggiornamento = pds::intero(r, fp::FP_MESE_AGGIORNAMENTO, i);
    s.numeroAggiornamento = pds::intero(r, fp::FP_NUMERO_AGGIORNAMENTO, i);
    std::memcpy(s.residuo, pds::posto(r, fp::FP_RESIDUO, i), 7);
    std::memcpy(s.residuo2, pds::posto(r, fp::FP_RESIDUO_2, i), 7);
    std::memcpy(s.importo3, pds::posto(r, fp::FP_IMPORTO_3, i), 7);
    s.unita = *pds::posto(r, fp::FP_UNITA_SLOT, i);
    return s;
}

void scriviSlot(char* r, int i, const Slot& s) {
    pds::setIntero(r, fp::FP_ANNO_MATURAZIONE, s.annoMaturazione, i);
    pds::setIntero(r, fp::FP_ANNO_AGGIORNAMENTO, s.annoAggiornamento, i);
    pds::setIntero(r, fp::FP_MESE_AGGIORNAMENTO, s.meseAggiornamento, i);
    pds::setIntero(r, fp::FP_NUMERO_AGGIORNAMENTO, s.numeroAggiornamento, i);
    std::memcpy(pds::posto(r, fp::FP_RESIDUO, i), s.residuo, 7);
    std::memcpy(pds::posto(r, fp::FP_RESIDUO_2, i), s.residuo2, 7);
    std::memcpy(pds::posto(r, fp::FP_IMPORTO_3, i), s.importo3, 7);
    *pds::posto(r, fp::FP_UNITA_SLOT, i) = s.unita;
}

// The residue record as the payslip sees it: for a payslip numbered 0 the slot of the expiring
// year keeps only its accrual year and residue; otherwise slot 4's second residue is brought up
// to its residue when both are set and the residue is not below it.
void adattaResidui(char* r, int annoScadenza, int numeroBusta) {
    if (numeroBusta == 0) {
        for (int i = 0; i < NUMERO_SLOT; ++i) {
            if (pds::intero(r, fp::FP_ANNO_MATURAZIONE, i) != annoScadenza) continue;
            pds::setIntero(r, fp::FP_ANNO_AGGIORNAMENTO, 0, i);
            pds::setIntero(r, fp::FP_MESE_AGGIORNAMENTO, 0, i);
            pds::setIntero(r, fp::FP_NUMERO_AGGIORNAMENTO, 0, i);
            pds::setDec(r, fp::FP_RESIDUO_2, Dec(), i);
            pds::setDec(r, fp::FP_IMPORTO_3, Dec(), i);
            *pds::posto(r, fp::FP_UNITA_SLOT, i) = ' ';
        }
        return;
    }
    const Dec residuo = pds::dec(r, fp::FP_RESIDUO_4);
    const Dec secondo = pds::dec(r, fp::FP_RESIDUO_2_4);
    if (!residuo.zero() && !secondo.zero() && !(residuo < secondo))
        pds::setDec(r, fp::FP_RESIDUO_2_4, residuo);
}

// The five slots by accrual year, most recent first, empty slots last.
void ordinaSlot(char* r) {
    std::array<Slot, NUMERO_SLOT> slot;
    for (int i = 0; i < NUMERO_SLOT; ++i)
        slot[i] = leggiSlot(r, i);
    std::stable_sort(slot.begin(), slot.end(), [](const Slot& a, const Slot& b) {
        if ((a.annoMaturazione == 0) != (b.annoMaturazione == 0)) return b.annoMaturazione == 0;
        return a.annoMaturazione > b.annoMaturazione;
    });
    for (int i = 0; i < NUMERO_SLOT; ++i)
        scriviSlot(r, i, slot[i]);
}

bool inOre(char unita) {
    return unita == 'H';
}

// Deducts one movement from the slots, the oldest accrual year first.
void detraiMovimento(char* r, const char* movimento, char famiglia, const char* dipendente,
                     const char* busta) {
    const int annoMov = pds::intero(movimento, fp::FP_ANNO);
    const int meseMov = pds::intero(movimento, fp::FP_MESE);
    const int numeroMov = pds::intero(movimento, fp::FP_NUMERO);
    const bool movimentoInOre = inOre(*pds::posto(movimento, fp::FP_UNITA));
    const Dec quantita = pds::dec(movimento, fp::FP_QUANTITA);
    const Dec quantitaAltra = pds::dec(movimento, fp::FP_QUANTITA_ALTRA_UNITA);
    Dec totaleGiorni, totaleOre;
    for (int i = NUMERO_SLOT - 1; i >= 0; --i) {
        Slot s = leggiSlot(r, i);
        if (s.annoMaturazione == 0 || s.annoAggiornamento == 0) continue;
        const bool slotPrima = s.annoAggiornamento != annoMov   ? s.annoAggiornamento < annoMov
                               : s.meseAggiornamento != meseMov ? s.meseAggiornamento < meseMov
                                                                : s.numeroAggiornamento < numeroMov;
        if (!slotPrima) continue;
        const bool slotInOre = inOre(s.unita);
        Dec dovuto;
        if (famiglia == 'P')
            dovuto = quantita - totaleOre;
        else
            dovuto = (slotInOre == movimentoInOre ? quantita : quantitaAltra) -
                     (slotInOre ? totaleOre : totaleGiorni);
        // Nothing left to deduct: the earlier slots have covered the movement.
        if (dovuto.segno() <= 0) return;
        const Dec residuo = Dec::carica(s.residuo, 7);
        if (!(residuo < dovuto)) {
            (residuo - dovuto).salva(s.residuo, 7);
            (Dec::carica(s.residuo2, 7) - dovuto).salva(s.residuo2, 7);
            scriviSlot(r, i, s);
            return;
        }
        char convertito[7];
        fnConvertiOreGiorniFeriePermessi(dipendente, busta, s.residuo, convertito,
                                         slotInOre ? 'H' : 'G');
        const Dec altra = Dec::carica(convertito, 7);
        if (slotInOre) {
            totaleOre += residuo;
            totaleGiorni += altra;
        } else {
            totaleGiorni += residuo;
            totaleOre += altra;
        }
        Dec().salva(s.residuo, 7);
        Dec().salva(s.residuo2, 7);
        scriviSlot(r, i, s);
    }
}

}  // namespace

int fnNuovaGestioneFeriePermessi(int anno) {
    if (anno > ULTIMO_ANNO_VECCHIA_GESTIONE) return 1;
    const char* valore = std::getenv("NEW_FERIE_PERMESSI_ALTRI");
    return valore != nullptr && valore[0] == '#' ? 1 : 0;
}

int fnAnnoScadenzaResiduiFeper(const char* recordAzienda, const char* dipendente, int anno,
                               int mese, int sempre, char famiglia) {
    if (recordAzienda == nullptr || dipendente == nullptr) return -1;
    if (!registroAttivo(recordAzienda, famiglia)) return -1;
    std::vector<char> contratto;
    const int termine =
        leggiContratto(dipendente, contratto) ? scadenzaContratto(contratto, famiglia) : 0;
    int annoScadenza, meseScadenza;
    if (termine <= 0) {
        meseScadenza = 6;
        annoScadenza = anno - 2;
    } else {
        annoScadenza = anno - termine / 12 - (termine % 12 != 0 ? 1 : 0);
        meseScadenza = termine % 12 == 0 ? 12 : termine % 12;
    }
    return mese == meseScadenza || sempre != 0 ? annoScadenza : -1;
}

void fnConvertiOreGiorniFeriePermessi(const char* dipendente, const char* /*busta*/,
                                      const char* quantita, char* risultato, char unita) {
    Dec esito;
    const Dec q = Dec::carica(quantita, 7);
    const bool inGiorni = unita != 'G';  // hours into days
    bool orarioContratto = false;
    std::vector<char> contratto;
    const int qualifica = pds::intero(dipendente, di::DIP_QUALIFICA);
    if (qualifica != 0) {
        std::vector<char> tabella(pds::tabqu::tracciato.lunghezza, 0);
        if (labor::svc4::LeggiArchivioLire_Euro(qualifica, 0, '2', TABELLA_QUALIFICHE,
                                                tabella.data(), 0) > 0) {
            const char* codice = pds::posto(tabella.data(), pds::tabqu::TQ_70);
            const bool qualificaOraria =
                std::memcmp(codice, "O2", 2) == 0 || std::memcmp(codice, "I2", 2) == 0;
            orarioContratto =
                (qualificaOraria || *pds::posto(dipendente, di::DIP_FLAG_PART_TIME) == 'S') &&
                !pds::dec(dipendente, di::DIP_ORE_MENSILI_PROPRIE).zero() &&
                leggiContratto(dipendente, contratto);
        }
    }
    if (orarioContratto) {
        const Dec oreGiorno = pds::dec(contratto.data(), pds::tabco::TC_ORE_GIORNALIERE);
        const Dec percentuale = pds::dec(dipendente, di::DIP_PERCENTUALE_PART_TIME);
        const Dec cento = Dec::daIntero(100);
        if (inGiorni)
            esito = Dec::dividi(Dec::dividi(q, oreGiorno) * cento, percentuale);
        else
            esito = Dec::dividi(q * oreGiorno * percentuale, cento);
    } else {
        Dec ore = pds::dec(dipendente, di::DIP_ORE_GIORNALIERE);
        if (pds::intero(dipendente, di::DIP_CON_ORE_ULTERIORI) != 0)
            ore += pds::dec(dipendente, di::DIP_ORE_ULTERIORI);
        ore = std::min(ore, Dec::daIntero(MAX_ORE_GIORNALIERE));
        esito = inGiorni ? Dec::dividi(q, ore) : q * ore;
    }
    if (!esito.entraIn(7)) esito = Dec();
    esito.salva(risultato, 7);
}

int fnLeggiResiduiFeper(const char* recordAzienda, const char* dipendente, char* residui,
                        char famiglia, const char* busta) {
    namespace bu = pds::buste;
    if (recordAzienda == nullptr || dipendente == nullptr || residui == nullptr || busta == nullptr)
        return 0;
    const Periodo periodoBusta{pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE)};
    const int numeroBusta = pds::intero(busta, bu::BU_NUMERO);
    const int numeroDipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    if (!fnNuovaGestioneFeriePermessi(periodoBusta.anno)) return 0;
    const int annoScadenza = fnAnnoScadenzaResiduiFeper(
        recordAzienda, dipendente, periodoBusta.anno, periodoBusta.mese, 0, famiglia);
    isam::ArchivioAperto registro("feper", 'r', 'm');
    if (!registro) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", registro.errore(), "feper");
        return 0;
    }

    // The leave year holding the payslip.
    const int meseInizio = meseInizioFamiglia(recordAzienda, famiglia);
    Periodo inizio{periodoBusta.anno, 1}, fine{periodoBusta.anno, 12};
    if (meseInizio > 1 && meseInizio < 12) {
        int annoInizio = periodoBusta.anno - 1;
        if (periodoBusta.mese != 0) {
            if (periodoBusta.mese >= meseInizio) annoInizio = periodoBusta.anno;
        } else {
            bool apertura = false;
            const Periodo meseAnno{periodoBusta.anno, meseInizio};
            scorriRegistro(registro, famiglia, numeroDipendente, '1', meseAnno, meseAnno, Periodo{},
                           [&](const char* r, Periodo) {
                               const char l = *pds::posto(r, fp::FP_LETTERA);
                               if (l == 'A' || l == 'M' || l == 'Q' || l == 'Z') apertura = true;
                           });
            if (apertura) annoInizio = periodoBusta.anno;
        }
        inizio = {annoInizio, meseInizio};
        fine = {annoInizio + 1, meseInizio - 1};
    }
    // The last residue record inside the window, and its period, where the movements start:
    // the walk reads the records in key order, so the last one it sees is the latest.
    Periodo ultimo = inizio;
    int trovato = 0;
    scorriRegistro(registro, famiglia, numeroDipendente, '1', inizio, fine, periodoBusta,
                   [&](const char* r, Periodo p) {
                       ultimo = p;
                       std::memcpy(residui, r, LUNGHEZZA_RECORD_FEPER);
                       trovato = 1;
                   });
    inizio = ultimo;
    if (!trovato) return 0;
    adattaResidui(residui, annoScadenza, numeroBusta);
    ordinaSlot(residui);

    scorriRegistro(registro, famiglia, numeroDipendente, '8', inizio, fine, periodoBusta,
                   [&](const char* m, Periodo p) {
                       if (*pds::posto(m, fp::FP_SOTTOCODICE) == 'C') return;
                       const bool dellaBusta = p.anno == periodoBusta.anno &&
                                               p.mese == periodoBusta.mese &&
                                               pds::intero(m, fp::FP_NUMERO) >= numeroBusta;
                       if (dellaBusta) return;
                       detraiMovimento(residui, m, famiglia, dipendente, busta);
                   });
    return 1;
}

}  // namespace kal::filing
