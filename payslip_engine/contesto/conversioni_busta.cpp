#include "payslip_engine/contesto/conversioni_busta.hpp"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/base/aritmetica.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/base/campi.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/limiti_massimali.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace lm = pds::limiti_massimali;
namespace sb = pds::sbuste;

constexpr int LUNGHEZZA_INTERMEDIA = 11;

int cifreDi(int lunghezza) {
    switch (lunghezza) {
        case 7:
            return 12;
        case 9:
            return 15;
        case 11:
            return 18;
        default:
            return 0;
    }
}

bool zero(const char* campo, int lunghezza) {
    return base::TestCampo(campo, 0, lunghezza, base::TIPO_DECIMALE) == 0;
}

// The value of an intermediate field into a field of `lunghezza` bytes with `decimali` decimals,
// through its text (so the text's rounding applies).
void salvaConDecimali(const char* intermedio, char* campo, int lunghezza, int cifre, int decimali) {
    char testo[64];
    base::cfload(testo, intermedio, 0, LUNGHEZZA_INTERMEDIA, base::TIPO_DECIMALE, cifre + 2,
                 decimali);
    base::cfstore(testo, campo, 0, lunghezza, base::TIPO_DECIMALE, cifre + 2, decimali);
}

// One step of the previous-year totals: the destination field in the payslip and in the
// new-adjustment data (the same place of either), and the source field of the other data.
struct Coppia {
    const pds::Campo* busta;
    const pds::Campo* nuovoConguaglio;
    const pds::Campo* sorgente;
};

// Previous-year totals: destination (payslip or new-adjustment data) <- other data.
constexpr Coppia coppieTotali[] = {
    {&bu::BU_IMPONIBILE_CONGUAGLIO, &ab::AB_NC_IMPONIBILE_CONGUAGLIO,
     &ab::AB_IMPONIBILE_CONGUAGLIO_PREC},
    {&bu::BU_IMPONIBILE_ALTRI_RAPPORTI, &ab::AB_NC_IMPONIBILE_ALTRI_RAPPORTI,
     &ab::AB_IMPONIBILE_ALTRI_RAPPORTI_PREC},
    {&bu::BU_ONERI_DEDUCIBILI_ANNO, &ab::AB_NC_ONERI_DEDUCIBILI_ANNUI,
     &ab::AB_ONERI_DEDUCIBILI_PREC},
    {&bu::BU_ESENTE_CONGUAGLIO, &ab::AB_NC_ESENTE_CONGUAGLIO, &ab::AB_ESENTE_CONGUAGLIO_PREC},
    {&bu::BU_IMPOSTA_LORDA_ANNUA, &ab::AB_NC_IMPOSTA_LORDA_ANNUA, &ab::AB_IMPOSTA_LORDA_PREC},
    {&bu::BU_DETRAZIONE_CONIUGE_ANNUA, &ab::AB_NC_DETRAZIONE_CONIUGE_ANNUA,
     &ab::AB_DETRAZIONE_CONIUGE_PREC},
    {&bu::BU_DETRAZIONE_FIGLI_ANNUA, &ab::AB_NC_DETRAZIONE_FIGLI_ANNUA,
     &ab::AB_DETRAZIONE_FIGLI_PREC},
    {&bu::BU_DETRAZIONE_FIGLIO_SOSTITUZIONE_ANNUA, &ab::AB_NC_DETRAZIONE_FIGLIO_SOSTITUZIONE_ANNUA,
     &ab::AB_DETRAZIONE_FIGLIO_SOSTITUZIONE_PREC},
    {&bu::BU_DETRAZIONE_ALTRI_FAMILIARI_ANNUA, &ab::AB_NC_DETRAZIONE_ALTRI_FAMILIARI_ANNUA,
     &ab::AB_DETRAZIONE_ALTRI_FAMILIARI_PREC},
    {&bu::BU_DETRAZIONE_LAVORO_ANNUA, &ab::AB_NC_DETRAZIONE_LAVORO_ANNUA,
     &ab::AB_DETRAZIONE_LAVORO_PREC},
    {&bu::BU_CONGUAGLIO_PORTATO, &ab::AB_NC_CONGUAGLIO_PORTATO, &ab::AB_CONGUAGLIO_PORTATO_PREC},
    {&bu::BU_SALDO_CONGUAGLIO, &ab::AB_NC_SALDO_CONGUAGLIO, &ab::AB_SALDO_CONGUAGLIO_PREC},
    {&bu::BU_ONERI_DETRAIBILI_ANNO, &ab::AB_NC_ONERI_DETRAIBILI_ANNUI,
     &ab::AB_ONERI_DETRAIBILI_PREC},
    {&bu::BU_DETRAZIONE_ONERI_DETRAIBILI, &ab::AB_NC_DETRAZIONE_ONERI_DETRAIBILI,
     &ab::AB_DETRAZIONE_ONERI_DETRAIBILI_PREC},
    {&bu::BU_ONERI_DATI_SUPPLEMENTARI, &ab::AB_NC_ONERI_DATI_SUPPLEMENTARI, &ab::AB_1637},
    {&bu::BU_503, &ab::AB_NC_DETRAZIONE_ONERI_DATI_SUPPLEMENTARI, &ab::AB_1630},
    {&bu::BU_TOTALE_DETRAZIONI_ANNUE, &ab::AB_NC_TOTALE_DETRAZIONI_ANNUE,
     &ab::AB_TOTALE_DETRAZIONI_PREC},
    {&bu::BU_GIORNI_CONGUAGLIO, &ab::AB_NC_GIORNI_CONGUAGLIO, &ab::AB_GIORNI_CONGUAGLIO_PREC},
    {&bu::BU_RITENUTE_ANNUE, &ab::AB_NC_RITENUTE_ANNUE, &ab::AB_RITENUTE_ANNUE_PREC},
    {&bu::BU_RITENUTE_ALTRI_RAPPORTI, &ab::AB_NC_RITENUTE_ALTRI_RAPPORTI,
     &ab::AB_RITENUTE_ALTRI_RAPPORTI_PREC},
    {&bu::BU_IMPOSTA_NETTA_ANNUA, &ab::AB_NC_IMPOSTA_NETTA_ANNUA, &ab::AB_IMPOSTA_NETTA_PREC},
    {&bu::BU_1812, &ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA, &ab::AB_1658},
    {&bu::BU_1819, &ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA_UDATT, &ab::AB_1665},
    {&bu::BU_CONTRIBUTI_ASSISTENZA, &ab::AB_NC_CONTRIBUTI_ASSISTENZA,
     &ab::AB_CONTRIBUTI_ASSISTENZA_PREC},
};
// Then always into the payslip <- other data.
struct CoppiaBusta {
    const pds::Campo* busta;
    const pds::Campo* sorgente;
};
constexpr CoppiaBusta coppieBusta[] = {
    {&bu::BU_1560, &ab::AB_1165},
    {&bu::BU_1132, &ab::AB_1172},
    {&bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA, &ab::AB_ADDIZIONALE_REGIONALE_TRATTENUTA_PREC},
    {&bu::BU_ADDIZIONALE_REGIONALE, &ab::AB_ADDIZIONALE_REGIONALE_PREC},
    {&bu::BU_ADDIZIONALE_REGIONALE_SOSPESA, &ab::AB_ADDIZIONALE_REGIONALE_RESIDUA_PREC},
    {&bu::BU_ADDIZIONALE_COMUNALE, &ab::AB_ADDIZIONALE_COMUNALE_PREC},
    {&bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA, &ab::AB_ADDIZIONALE_COMUNALE_TRATTENUTA_PREC},
    {&bu::BU_ACCONTO_COMUNALE_CESSAZIONE, &ab::AB_ACCONTO_COMUNALE_CESSAZIONE_PREC},
    {&bu::BU_ADDIZIONALE_COMUNALE_SOSPESA, &ab::AB_ADDIZIONALE_COMUNALE_RESIDUA_PREC},
    {&bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE, &ab::AB_ADDIZIONALE_REGIONALE_DA_TRATTENERE_PREC},
    {&bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE, &ab::AB_ADDIZIONALE_COMUNALE_DA_TRATTENERE_PREC},
    {&bu::BU_IMPOSTA_ANNUA, &ab::AB_IMPOSTA_ANNUA_PREC},
    {&bu::BU_IMPONIBILE_ADDIZIONALI, &ab::AB_IMPONIBILE_ADDIZIONALI_PREC},
};

// Each step moves a field into one of its own kind, and the two destinations of a total lie at the
// same place of the payslip and of the new-adjustment data.
consteval bool coppieCoerenti() {
    for (const Coppia& c : coppieTotali) {
        if (c.busta->offset != c.nuovoConguaglio->offset || c.busta->tipo != c.sorgente->tipo ||
            c.nuovoConguaglio->tipo != c.sorgente->tipo)
            return false;
    }
    for (const CoppiaBusta& c : coppieBusta) {
        if (c.busta->tipo != c.sorgente->tipo) return false;
    }
    return true;
}
static_assert(coppieCoerenti());

}  // namespace

int fnConvertiImportoLireEuro(const char* sorgente, char* destinazione, int lunghezza,
                              const char* cambio, int lunghezzaCambio, char direzione,
                              char arrotondamento, char* differenza) {
    char testo[64];
    const int cifre = cifreDi(lunghezza);
    if (cifre == 0) {
        std::snprintf(testo, sizeof testo, "Lunghezza byte [%d] non prevista", lunghezza);
        base::errdisp(99, testo);
        return 0;
    }
    const char verso = static_cast<char>(std::toupper(static_cast<unsigned char>(direzione)));
    if (verso != 'L' && verso != 'E') {
        std::snprintf(testo, sizeof testo, "Conversione [%c] non prevista", direzione);
        base::errdisp(99, testo);
        return 0;
    }
    const char modo = static_cast<char>(std::toupper(static_cast<unsigned char>(arrotondamento)));
    if (modo != 'M' && modo != 'F') {
        std::snprintf(testo, sizeof testo, "Arrotondamento [%c] non previsto", arrotondamento);
        base::errdisp(99, testo);
        return 0;
    }

    char scarto[LUNGHEZZA_INTERMEDIA] = {};
    if (zero(sorgente, lunghezza)) {
        base::cfinit(destinazione, 0, lunghezza, base::TIPO_DECIMALE);
    } else if (verso == 'L') {
        char prodotto[LUNGHEZZA_INTERMEDIA], arrotondato[LUNGHEZZA_INTERMEDIA];
        base::NCalcola(2, sorgente, lunghezza, cambio, lunghezzaCambio, prodotto,
                       LUNGHEZZA_INTERMEDIA);
        std::memcpy(arrotondato, prodotto, LUNGHEZZA_INTERMEDIA);
        base::KalArrot(arrotondato, 1, 0, LUNGHEZZA_INTERMEDIA, 6, base::ARROTONDA_VICINO);
        salvaConDecimali(arrotondato, destinazione, lunghezza, cifre, 0);
        base::NCalcola(1, arrotondato, LUNGHEZZA_INTERMEDIA, prodotto, LUNGHEZZA_INTERMEDIA, scarto,
                       LUNGHEZZA_INTERMEDIA);
    } else {
        char quoziente[LUNGHEZZA_INTERMEDIA];
        base::NCalcola(3, sorgente, lunghezza, cambio, lunghezzaCambio, quoziente,
                       LUNGHEZZA_INTERMEDIA);
        salvaConDecimali(quoziente, destinazione, lunghezza, cifre, 2);
    }
    if (differenza != nullptr) {
        if (zero(scarto, LUNGHEZZA_INTERMEDIA)) {
            base::cfinit(differenza, 0, lunghezza, base::TIPO_DECIMALE);
        } else {
            salvaConDecimali(scarto, differenza, lunghezza, cifre, 5);
        }
    }
    return -1;
}

void sbCopiaOSommaCampo(int modo, char* destinazione, const char* sorgente, int tipo) {
    if (tipo == base::TIPO_INTERO) {
        if (modo == 1) {
            base::piu_int(destinazione, sorgente, destinazione);
        } else {
            std::memcpy(destinazione, sorgente, 2);
        }
        return;
    }
    if (modo == 1) {
        base::piu_dec(destinazione, sorgente, destinazione);
    } else {
        std::memcpy(destinazione, sorgente, 7);
    }
}

void sbAggiungiTotaliFiscaliAnnoPrecedente(int modo, int meseElaborazione, char* busta,
                                           char* altriDatiBusta, char* datiNuovoConguaglio,
                                           char* datiSBuste) {
    if (meseElaborazione != 1 && meseElaborazione != 2) return;
    if (meseElaborazione != pds::intero(busta, bu::BU_MESE)) return;
    if (*pds::posto(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S') return;

    // The employee master's byte 1730, when the master can be read.
    char byte1730 = ' ';
    {
        char anagrafica[2048] = {};
        if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                anagrafica, pds::intero(busta, bu::BU_ANNO),
                pds::intero(busta, bu::BU_DIPENDENTE), 1, 1) == 0) {
            byte1730 = *pds::posto(anagrafica, pds::dip::DIP_CREDITO_CESSAZIONE_COLLEGATO);
        }
    }

    // Destination and source fields of one kind (the integer's field routines for an integer).
    auto passo = [modo](char* d, const pds::Campo& cd, const char* s, const pds::Campo& cs,
                        int ripetizione = 0) {
        sbCopiaOSommaCampo(modo, pds::posto(d, cd, ripetizione), pds::posto(s, cs, ripetizione),
                           static_cast<int>(cs.tipo));
    };
    const bool nuovoConguaglio = *pds::posto(busta, bu::BU_MARCA_REGISTRAZIONE) == '1';
    if (nuovoConguaglio) {
        passo(datiSBuste, sb::SB_IMPONIBILE_FISCALE_ANNO, datiSBuste, sb::SB_342);
        passo(datiSBuste, sb::SB_RITENUTE_ANNO, datiSBuste, sb::SB_356);
    }
    for (const Coppia& c : coppieTotali) {
        if (nuovoConguaglio)
            passo(datiNuovoConguaglio, *c.nuovoConguaglio, altriDatiBusta, *c.sorgente);
        else
            passo(busta, *c.busta, altriDatiBusta, *c.sorgente);
    }
    passo(datiSBuste, sb::SB_ULTERIORE_DETRAZIONE_ANNUA, datiSBuste,
          sb::SB_G2_ULTERIORE_DETRAZIONE);
    if (nuovoConguaglio) {
        for (int i = 0; i < sb::SB_DETRAZIONI_ONERI.ripetizioni; ++i)
            passo(datiSBuste, sb::SB_DETRAZIONI_ONERI, datiSBuste, sb::SB_384, i);
        passo(datiNuovoConguaglio, ab::AB_NC_REDDITO_NETTO_ONERI, altriDatiBusta, ab::AB_500);
        passo(datiNuovoConguaglio, ab::AB_NC_RIDUZIONI_ANNUE, datiNuovoConguaglio, ab::AB_NC_405);
    } else {
        passo(busta, bu::BU_ADDIZIONALE_COMUNALE, busta, bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA);
    }

    if (byte1730 == 'S' ||
        base::TestCampo(altriDatiBusta, ab::AB_SALDO_BUSTA_PREC.offset,
                        ab::AB_SALDO_BUSTA_PREC.lunghezza, base::TIPO_DECIMALE) < 0)
        passo(busta, bu::BU_SALDO_CONGUAGLIO, altriDatiBusta, ab::AB_SALDO_BUSTA_PREC);
    for (const CoppiaBusta& c : coppieBusta)
        passo(busta, *c.busta, altriDatiBusta, *c.sorgente);
}

int fnIsCodiceM7(const char* codice) {
    if (codice[0] != 'M' || codice[1] != '7') return 0;
    if (codice[2] == 'X' && codice[3] == 'X') return 1;
    if (!std::isdigit(static_cast<unsigned char>(codice[2])) ||
        !std::isdigit(static_cast<unsigned char>(codice[3])))
        return 0;
    const int numero = (codice[2] - '0') * 10 + (codice[3] - '0');
    return numero >= 1 && numero <= 99 ? 1 : 0;
}

int fnDaMarzo2022(int mese, int anno) {
    return anno > 2022 || (anno == 2022 && mese >= 3) ? 1 : 0;
}

int fnIsOttobre2023(int mese, int anno) {
    return mese == 10 && anno == 2023 ? 1 : 0;
}

int fnFlagAttivoDaMarzo2019(const char* record, int mese, int anno) {
    if (*pds::posto(record, pds::dipa::DA_RIDUZIONE_CONTRIBUTI) != 'S') return 0;
    if (mese > 0 && anno > 0) return anno > 2019 || (anno == 2019 && mese >= 3) ? 1 : 0;
    return 1;
}

int fnCercaBustaBase(int azienda, const char* busta, char* recordOut) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    const int fd = isam::isamoo(percorso, 'r', 'm');
    if (fd < 0) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    int trovate = 0;
    char record[2048];
    // The year before from January, then the payslip's year up to its month: each year is one
    // run of the key (letter, year, employee, month, ...).
    for (int a = anno - 1; a <= anno; ++a) {
        std::memset(record, 0, sizeof record);
        *pds::posto(record, bu::BU_TIPO) = 'B';
        pds::setIntero(record, bu::BU_ANNO, a);
        pds::setIntero(record, bu::BU_DIPENDENTE, dipendente);
        pds::setIntero(record, bu::BU_MESE, 1);
        int esito = isam::isamrg(fd, record, 0);
        while (esito == 0 && *pds::posto(record, bu::BU_TIPO) == 'B' &&
               pds::intero(record, bu::BU_ANNO) == a &&
               pds::intero(record, bu::BU_DIPENDENTE) == dipendente &&
               (a < anno || pds::intero(record, bu::BU_MESE) <= mese)) {
            if (*pds::posto(record, bu::BU_GENERE) == 'B') {
                ++trovate;
                std::memcpy(recordOut, record, sizeof record);
            }
            esito = isam::isamrn(fd, record, 0);
        }
    }
    isam::isamcl(fd);
    return trovate;
}

void sbRipartisciSuMassimali(const char* a, const char* b, const char* limiti, char* risultato,
                             int modo) {
    const char* p = pds::posto(limiti, lm::LM_MASSIMALE_PRIMO);
    const char* q = pds::posto(limiti, lm::LM_MASSIMALE_SECONDO);
    auto minore = [](const char* x, const char* y) {
        return base::cfcmp(x, y, base::TIPO_DECIMALE, 7) <= 0 ? x : y;
    };
    const bool aZero = base::TestCampo(a, 0, 7, base::TIPO_DECIMALE) == 0;
    const bool bZero = base::TestCampo(b, 0, 7, base::TIPO_DECIMALE) == 0;
    if (modo == 0 || modo == 1) {
        const char* primo = modo == 0 ? a : b;
        const char* massimale = modo == 0 ? p : q;
        const bool primoZero = modo == 0 ? aZero : bZero;
        const bool secondoZero = modo == 0 ? bZero : aZero;
        if (primoZero) {
            base::cfinit(risultato, 0, 7, base::TIPO_DECIMALE);
            return;
        }
        if (secondoZero) {
            std::memmove(risultato, minore(primo, massimale), 7);
            return;
        }
    }
    if (aZero || bZero) return;
    char s[7], t[7], somma[7];
    std::memcpy(s, minore(a, p), 7);
    std::memcpy(t, minore(b, q), 7);
    base::piu_dec(s, t, somma);
    if (base::cfcmp(somma, q, base::TIPO_DECIMALE, 7) > 0) base::meno_dec(q, t, s);
    std::memcpy(risultato, modo == 1 ? t : s, 7);
}

int sbAllTrim(char* testo) {
    if (testo == nullptr || *testo == '\0') return 0;
    sbTrimSinistra(testo);
    fnTrimDestra(testo);
    return static_cast<int>(std::strlen(testo));
}

void sbTrimSinistra(char* testo) {
    if (testo == nullptr) return;
    size_t inizio = 0;
    while (testo[inizio] == ' ')
        ++inizio;
    if (inizio > 0) std::memmove(testo, testo + inizio, std::strlen(testo + inizio) + 1);
}

char* fnTrimDestra(char* testo) {
    if (testo == nullptr) return testo;
    size_t n = std::strlen(testo);
    while (n > 0 && testo[n - 1] == ' ')
        testo[--n] = '\0';
    return testo;
}

int fnLeggiPrimoOSuccessivo(int fd, char* record, int modo, int successivo) {
    return successivo != 0 ? isam::isamrn(fd, record, modo) : isam::isamrg(fd, record, modo);
}

int fnCopiaPrimoRecord(const char* record, char* destinazione) {
    std::memcpy(destinazione, record, 2048);
    return 2;
}

}  // namespace kal::payslip
