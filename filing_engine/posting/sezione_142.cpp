/*
 * Works out the pay-difference base of a payslip: its event amount plus the total of its pay
 * items, adjusted for absences, less the contribution base the payslip already carries.
 * fnImponibileDifferenzaSezione142 drives the rest: it reads two table flags, picks at most one
 * adjustment from the employee's schedule class and part-time type, and for the hour or day
 * variant gathers absences from the attendance days and from the records linked to the payslip.
 * The helpers pass figures as 7-byte decimal fields; most of them add to accumulators that the
 * caller must have set to zero.
 */
#include "filing_engine/posting/sezione_142.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"

#include <fmt/format.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/posting/causale_cigfi.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabina.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace pr = pds::pres;
namespace ev = pds::eventi;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dp = pds::dip;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;

constexpr int NUMERO_VOCI = 40;
constexpr int CODICE_TABELLA_CONTRATTI = 51;
constexpr int CODICE_TABELLA_INFORTUNI = 49;

// The fields of the records linked to a payslip (kinds 'M' and 'N' of the payslip archive, the
// injury records): the two references, the linked payslip's key and the hours.
struct CampiCollegate {
    const pds::Campo& genere;
    const pds::Campo& numero;
    const pds::Campo& riferimento1;
    const pds::Campo& riferimento2;
    const pds::Campo& busta;
    const pds::Campo& ore;
};
constexpr CampiCollegate COLLEGATE_MN{bu::BU_GENERE,     bu::BU_NUMERO,           bu::BU_LEGAME_M,
                                      bu::BU_LEGAME_M_2, bu::BU_CHIAVE_COLLEGATA, bu::BU_ORE_MN};
constexpr CampiCollegate COLLEGATE_INFORTUNI{
    pds::infor::IF_GENERE,          pds::infor::IF_NUMERO,
    pds::infor::IF_CENTRO_COSTO,    pds::infor::IF_SOTTOCENTRO_COSTO,
    pds::infor::IF_BUSTA_COLLEGATA, pds::infor::IF_ORE};

// A null field is accepted and ignored: callers pass null for the figure they don't want, hours or
// counts.
void aggiungi(char* campo, Dec valore) {
    if (campo != nullptr) (Dec::carica(campo, LD) + valore).salva(campo, LD);
}
Dec assoluto(Dec valore) {
    return valore.segno() < 0 ? -valore : valore;
}
bool bianco(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}
// Matches by prefix: an entry such as "INFED" also covers longer classes that begin with it, so a
// short new entry can take in more classes than intended.
bool classeTra(std::string_view classe, std::initializer_list<std::string_view> elenco) {
    for (std::string_view c : elenco)
        if (classe.substr(0, c.size()) == c) return true;
    return false;
}

// Classes never part of the pay difference: waiting days, sickness, injury and leave hours.
bool classeEsclusa(std::string_view classe) {
    return classeTra(
        classe, {"CAREN",  "MCAREN", "CARRIM", "ITMLDT", "MALDEH", "MALDEG", "MALORE", "HHLMAL",
                 "GGLMAL", "ITMTDT", "CARINF", "CAREIF", "ITIFDT", "ITIFPG", "ITIFPH", "FEING",
                 "FEINH",  "FEINFG", "FEINTH", "FEINTG", "FEINFH", "INFED",  "INFGA",  "INFDEH",
                 "INFDEG", "INFORE", "HHLINF", "GGLINF", "OREPER", "OREPPT", "CMCDT"});
}
// Classes whose negative amounts count.
bool classeNegativa(std::string_view classe) {
    return classeTra(classe, {"DETR13", "DETR14", "DETR15", "DETR16", "DET13P", "DET14P", "DET15P",
                              "DET16P", "NGOEXG", "NGOEXH", "NGOFEG", "NGOFEH", "NGOPER", "NGORI"});
}

Dec totaleClasse(const char* vociBusta, const char* classe) {
    char importo[LD];
    labor::files::fnLAVLeggiImportoCausaleW32(vociBusta, importo, classe, 0);
    return Dec::carica(importo, LD);
}

// The value of one pay item by its definition's rule.
Dec valoreVoce(const char* causa, Dec importo, Dec quantita) {
    // The rule character of the definition decides how much of the amount counts; a character
    // without a case here gives zero.
    switch (*pds::posto(causa, ca::CA_ASSOGGETTAMENTO)) {
        case '1':
        case '5':
        case '6':
        case '9':
            return importo;
        case '2':
            return arrotondatoValuta(Dec::dividi(importo, Dec::daIntero(2)), 1);
        case '3': {
            // Takes off a rate per unit and stops at zero: 100 with a rate of 5 and a quantity of
            // 12 gives 40, with a quantity of 25 gives 0.
            const Dec v = importo - pds::dec(causa, ca::CA_ALIQUOTA_QUANTITA) * quantita;
            return v.segno() < 0 ? Dec{} : v;
        }
        case '4':
            // Takes off a percentage: 200 with 30 per cent gives 140.
            return importo - Dec::dividi(importo * pds::dec(causa, ca::CA_PERCENTUALE_DETRATTA),
                                         Dec::daIntero(100));
        case '8': {
            const Dec fisso = pds::dec(causa, ca::CA_IMPORTO_FISSO);
            // Mode "E" keeps the part above the fixed amount: 120 against 100 gives 20, and 80
            // gives 0.
            if (pds::inizia(causa, ca::CA_MODO_FISSO, "E"))
                return importo > fisso ? importo - fisso : Dec{};
            // Mode "L" ignores the item's amount and takes the fixed one, once for unit "M",
            // otherwise times the quantity.
            if (pds::inizia(causa, ca::CA_MODO_FISSO, "L"))
                return pds::inizia(causa, ca::CA_UNITA, "M") ? fisso : fisso * quantita;
            return Dec{};
        }
        default:
            return Dec{};
    }
}

// The employee's attendance record of a day; false when there is none.
bool leggiGiorno(isam::ArchivioAperto& pres, int32_t giorno, int dipendente,
                 std::vector<char>& record) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    // The same buffer is reused from day to day, so the previous record is wiped before the new
    // key is filled in.
    std::fill(record.begin(), record.end(), '\0');
    pds::setTesto(record.data(), pr::PR_TIPO, "A");
    pds::setIntero(record.data(), pr::PR_ANNO, d.anno);
    pds::setIntero(record.data(), pr::PR_MESE, d.mese);
    pds::setIntero(record.data(), pr::PR_GIORNO, d.giorno);
    pds::setIntero(record.data(), pr::PR_DIPENDENTE, dipendente);
    return pres.leggiEsatto(record) == 0;
}

// Walks the linked records of the payslip: those of the given kinds from kind `primo` on.
int sommaCollegate(const char* archivio, const char* busta, char primo, std::string_view generi,
                   bool soloContigui, const CampiCollegate& campi, char* ore, char* conta) {
    // The requested outputs are zeroed before the archive is opened, so they hold a valid zero
    // even when the function returns 1.
    if (ore != nullptr) Dec{}.salva(ore, LD);
    if (conta != nullptr) Dec{}.salva(conta, LD);
    isam::ArchivioAperto a(archivio, 'r', 'm');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), archivio);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    // The linked records begin with the payslip key: the payslip's type, year, employee and
    // month, then the first kind and number 0.
    static constexpr const pds::Campo* PERIODO[] = {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE};
    pds::copia(r.data(), busta, bu::BU_TIPO);
    for (const pds::Campo* c : PERIODO)
        pds::copia(r.data(), busta, *c);
    *pds::posto(r.data(), campi.genere) = primo;
    // Number 0 makes the walk start at the lowest number of the first kind.
    pds::setIntero(r.data(), campi.numero, 0);
    // Bounds the walk: it lasts while the records are of type "B" with the payslip's year,
    // employee and month. Payslip descriptors are used on both archives, so the injury records
    // must share this layout.
    const auto stesso = [&](const char* x) {
        if (!pds::inizia(x, bu::BU_TIPO, "B")) return false;
        for (const pds::Campo* c : PERIODO)
            if (std::memcmp(pds::posto(x, *c), pds::posto(busta, *c), c->lunghezza) != 0)
                return false;
        return true;
    };
    for (int rc = a.leggiDaChiave(r); rc == 0 && stesso(r.data()); rc = a.leggiSuccessivo(r)) {
        if (generi.find(*pds::posto(r.data(), campi.genere)) == std::string_view::npos) {
            // With contiguous kinds the first foreign kind ends the walk; otherwise other kinds
            // are stepped over until the period changes.
            if (soloContigui) break;
            continue;
        }
        // Records of the same month can belong to another payslip, so both references must equal
        // the payslip's cost centre fields and the stored key must equal the payslip's opening
        // bytes.
        if (pds::intero(r.data(), campi.riferimento1) != pds::intero(busta, bu::BU_CENTRO_COSTO) ||
            pds::intero(r.data(), campi.riferimento2) !=
                pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO) ||
            !pds::inizia(r.data(), campi.busta, {busta, campi.busta.lunghezza}))
            continue;
        const Dec valore = pds::dec(r.data(), campi.ore);
        aggiungi(ore, valore);
        // Records without hours are not counted: hours of 8, 0 and 4 give a sum of 12 and a count
        // of 2.
        if (!valore.zero()) aggiungi(conta, Dec::daIntero(1));
    }
    return 0;
}

}  // namespace

// Goes through the payslip's item slots, drops those that don't belong to the pay difference and
// adds up the rest, each valued by the rule of its definition. The total is written even when no
// item qualifies, as zero.
void fnTotaleCausaliRetribuzione(const char* vociBusta, char* totale) {
    Dec somma;
    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(vociBusta, cb::CB_CODICE, i);
        // The first slot without a positive code ends the list; anything after it is not read.
        if (codice <= 0) break;
        // Items with sign "T" and items whose definition cannot be read are left out without an
        // error.
        if (pds::inizia(vociBusta, cb::CB_SEGNO, "T", i) || fnLeggiCausa(codice, causa.data()) != 1)
            continue;
        const std::string_view classe = pds::testo(causa.data(), ca::CA_CLASSE);
        if (classeEsclusa(classe)) continue;
        const Dec importo = pds::dec(vociBusta, cb::CB_IMPORTO, i);
        // A negative amount is dropped unless its class is one of the listed deductions; those
        // pass and lower the total.
        if (importo.segno() < 0 && !classeNegativa(classe)) continue;
        const char regola = *pds::posto(causa.data(), ca::CA_ASSOGGETTAMENTO);
        if (regola == '0' || regola == '7') continue;
        // Outside group "0" an item needs a class to count.
        if (!pds::inizia(causa.data(), ca::CA_GRUPPO, "0") &&
            bianco(classe.data(), ca::CA_CLASSE.lunghezza))
            continue;
        // Each item is rounded before it is added, so the total is a sum of rounded values, not
        // one rounding at the end.
        somma += arrotondatoValuta(
            valoreVoce(causa.data(), importo, pds::dec(vociBusta, cb::CB_QUANTITA, i)), 0);
    }
    somma.salva(totale, LD);
}

// Adds one attendance day to the caller's accumulators: the day's own hours, the presence events
// and the events that count as absence. The mode decides how holiday slots are treated and when
// the day ends early. The slots are taken in order, and an early return keeps what earlier slots
// added.
void sbSommaOreEventi(int archivioEventi, const char* giorno, char* lavorate, char* presenze,
                      char* eventi, int modo, const char* contesto, int sabato) {
    aggiungi(lavorate, pds::dec(giorno, pr::PR_ORE));
    const bool festivo = pds::inizia(giorno, pr::PR_FESTIVO, "S");
    // The context is the payroll's general table record.
    const bool contestoFestivi =
        contesto != nullptr && pds::inizia(contesto, pds::tabe::TE_FESTIVI_SENZA_ORE, "S");
    std::vector<char> evento(LUNGHEZZA_EVENTO, 0);
    std::vector<char> secondo(LUNGHEZZA_EVENTO, 0);
    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int i = 0; i < 5; ++i) {
        const int codice = pds::intero(giorno, pr::PR_EVENTO, i);
        if (fnLeggiEvento(codice, archivioEventi, evento.data()) != 1) continue;
        const Dec ore = pds::dec(giorno, pr::PR_ORE_EVENTO, i);
        const bool slotFestivo = pds::inizia(giorno, pr::PR_MARCA_EVENTO, "FES", i);
        if (modo == ORE_EVENTI_CONTESTO && festivo && slotFestivo) {
            const int32_t data = core::numeroGiorno(pds::intero(giorno, pr::PR_ANNO),
                                                    pds::intero(giorno, pr::PR_MESE),
                                                    pds::intero(giorno, pr::PR_GIORNO));
            const int nome = core::giornoSettimana(data);
            // A holiday slot falling on day 7, or on day 6 when `sabato` is set, closes the day
            // before its hours are added.
            if (nome == 7 || (nome == 6 && sabato)) return;
        }
        if (presenze != nullptr && pds::inizia(evento.data(), ev::EV_GENERE, "P") &&
            !pds::inizia(evento.data(), ev::EV_MARCA, "FES"))
            aggiungi(presenze, ore);
        if (eventi != nullptr) {
            // A holiday slot is tied to the second slot of the day, whichever slot is being
            // handled: if that one holds a CIGFI event, the holiday's hours stay out of the events
            // total.
            const bool festivoCig = slotFestivo &&
                                    fnLeggiEvento(pds::intero(giorno, pr::PR_EVENTO, 1),
                                                  archivioEventi, secondo.data()) == 1 &&
                                    fnIsCausaleCIGFI(secondo.data()) == 1;
            const bool conta = pds::inizia(evento.data(), ev::EV_GENERE, "A") ||
                               (pds::inizia(evento.data(), ev::EV_122, "S") &&
                                pds::inizia(evento.data(), ev::EV_47, "T "));
            const int voce = pds::intero(evento.data(), ev::EV_CAUSALE);
            if (voce == 0) {
                // An event without a pay item has no class or category to test, so the holiday
                // rule does not apply to it.
                if (conta) aggiungi(eventi, ore);
            } else if (fnLeggiCausa(voce, causa.data()) == 1) {
                const std::string_view classe = pds::testo(causa.data(), ca::CA_CLASSE);
                const bool ferie = classeTra(classe, {"FECSO", "FERSO"});
                bool regola = false;
                // `regola` says whether the hours of a holiday slot on a holiday may count: by
                // category in calendar mode, by the two leave classes in presence mode, by those
                // classes or the table flag in context mode.
                if (modo == ORE_EVENTI_CALENDARIO)
                    regola = !pds::inizia(causa.data(), ca::CA_CATEGORIA, "4");
                if (modo == ORE_EVENTI_PRESENZE) regola = ferie;
                if (modo == ORE_EVENTI_CONTESTO) regola = ferie || contestoFestivi;
                const bool termina =
                    ferie && (modo == ORE_EVENTI_PRESENZE || modo == ORE_EVENTI_CONTESTO);
                // Other slots need no rule. `termina` takes effect even when the CIGFI test kept
                // the hours out, so one of the two leave classes ends the day in presence and
                // context mode.
                if (!(festivo && slotFestivo && !regola) && conta) {
                    if (!festivoCig) aggiungi(eventi, ore);
                    if (termina) return;
                }
            }
        }
        // With the table flag set, the first readable holiday slot is the last one handled in
        // context mode.
        if (modo == ORE_EVENTI_CONTESTO && slotFestivo && contestoFestivi) return;
    }
}

// Goes day by day through the payslip's period and adds absence hours to `ore` and days of full
// absence to `giorni`. For a payslip of another kind than "B", or when the archive does not open,
// both stay as the caller set them.
void fnOreGiorniEventiPresenze(const char* azienda, const char* dipendente, const char* busta,
                               char* ore, char* giorni) {
    if (!pds::inizia(busta, bu::BU_GENERE, "B")) return;
    isam::ArchivioAperto pres(
        fmt::format("/usr/pag/{:04d}/pres", pds::intero(azienda, pds::ditte::DT_DITTA)), 'r', 'm');
    if (!pres) return;
    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    std::vector<char> giorno(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    // A missing start date (0) gives no days at all, and days without an attendance record are
    // skipped.
    for (int32_t g = pds::data(busta, bu::BU_PERIODO_INIZIO); g > 0 && g <= fine; ++g) {
        if (!leggiGiorno(pres, g, numero, giorno)) continue;
        char lavorate[LD], eventi[LD];
        Dec{}.salva(lavorate, LD);
        Dec{}.salva(eventi, LD);
        // Worked and presence hours share one accumulator on purpose of the test below, which asks
        // whether the day had either of them.
        sbSommaOreEventi(NESSUN_ARCHIVIO_EVENTI, giorno.data(), lavorate, lavorate, eventi,
                         ORE_EVENTI_PRESENZE, nullptr, 0);
        aggiungi(ore, Dec::carica(eventi, LD));
        // A day with 8 event hours and no others adds 8 hours and 1 day; one with 4 worked and 4
        // event hours adds 4 hours and no day.
        if (Dec::carica(lavorate, LD).zero() && !Dec::carica(eventi, LD).zero())
            aggiungi(giorni, Dec::daIntero(1));
    }
}

// Kinds 'M' and 'N' need not be adjacent in the key, so the walk steps over kinds between them.
int fnSommaBusteTipoMN(const char* busta, char* ore, char* conta) {
    return sommaCollegate("buste", busta, 'M', "MN", false, COLLEGATE_MN, ore, conta);
}

int fnSommaInforTipoI(const char* busta, char* ore, char* conta) {
    return sommaCollegate("infor", busta, 'I', "I", true, COLLEGATE_INFORTUNI, ore, conta);
}

void fnImponibileDifferenzaSezione142(const char* azienda, const char* dipendente,
                                      const char* busta, const char* /*altriDati*/,
                                      const char* vociBusta, char* imponibile) {
    Dec{}.salva(imponibile, LD);
    char voci[LD];
    fnTotaleCausaliRetribuzione(vociBusta, voci);
    Dec totale = pds::dec(busta, bu::BU_IMPORTO_EVENTI) + Dec::carica(voci, LD);

    // The flags stay blank when the employee has no table or the read does not return 1; the
    // linked records are then left out.
    char flagContratto = ' ', flagInfortuni = ' ';
    std::vector<char> tabella(LUNGHEZZA_RECORD, 0);
    if (!bianco(pds::posto(dipendente, dp::DIP_CONTRATTO_TABCO),
                dp::DIP_CONTRATTO_TABCO.lunghezza)) {
        std::memcpy(pds::posto(tabella.data(), pds::tabco::TC_CONTRATTO),
                    pds::posto(dipendente, dp::DIP_CONTRATTO_TABCO),
                    pds::tabco::TC_CONTRATTO.lunghezza);
        pds::setTesto(tabella.data(), pds::tabco::TC_LIVELLO, "I");
        if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI,
                                                "/usr/pag/base/tabco", tabella.data(), 1) == 1)
            flagContratto = *pds::posto(tabella.data(), pds::tabco::TC_MESI_MN);
    }
    const int infortuni = pds::intero(dipendente, dp::DIP_TABELLA_INFORTUNI);
    if (infortuni != 0 &&
        labor::svc4::LeggiArchivioLire_Euro(infortuni, 0, CODICE_TABELLA_INFORTUNI,
                                            "/usr/pag/base/tabina", tabella.data(), 1) == 1)
        flagInfortuni = *pds::posto(tabella.data(), pds::tabina::TI_INFORTUNI);

    const char classe = *pds::posto(dipendente, dp::DIP_CLASSE_ORARIO);
    const char opzione = *pds::posto(dipendente, dp::DIP_MODO_RIPROPORZIONE);
    const bool partTime = pds::inizia(busta, bu::BU_PART_TIME, "P");
    const bool perOre = (classe == '1' && opzione == 'N') ||
                        (partTime && pds::inizia(dipendente, dp::DIP_TIPO_PART_TIME, "R"));
    // Hours and days can both apply, for example class '2' with option 'N' and part-time type "R";
    // each choice below tests `perOre` first, so hours win.
    const bool perGiorni = (classe == '2' && opzione == 'N') || (classe == '3' && opzione != 'S');
    // The order of the branches matters: class '3' with option 'S' comes before the part-time
    // test. The first two subtract the absolute total of a class, so the sign under which the
    // items were stored makes no difference.
    if (classe == '3' && opzione == 'S') {
        totale -= assoluto(totaleClasse(vociBusta, "ASTFR"));
    } else if (partTime && pds::inizia(dipendente, dp::DIP_TIPO_PART_TIME, "I")) {
        totale -= assoluto(totaleClasse(vociBusta, "ASTFRP"));
    } else if (perOre || perGiorni) {
        char assenze[LD], collegate[LD];
        Dec{}.salva(assenze, LD);
        fnOreGiorniEventiPresenze(azienda, dipendente, busta, perOre ? assenze : nullptr,
                                  perOre ? nullptr : assenze);
        // Hours add up hours, days add up counts.
        if (pds::inizia(busta, bu::BU_MALATTIA, "S") && flagContratto == '1' &&
            fnSommaBusteTipoMN(busta, perOre ? collegate : nullptr, perOre ? nullptr : collegate) ==
                0)
            aggiungi(assenze, Dec::carica(collegate, LD));
        if (pds::inizia(busta, bu::BU_INFORTUNIO, "S") && flagInfortuni == '1' &&
            fnSommaInforTipoI(busta, perOre ? collegate : nullptr, perOre ? nullptr : collegate) ==
                0)
            aggiungi(assenze, Dec::carica(collegate, LD));
        // 16 absence hours at an hourly pay of 12.50 add 200.00; in the other variant the days are
        // multiplied by the daily pay.
        totale += Dec::carica(assenze, LD) *
                  pds::dec(busta, perOre ? bu::BU_PAGA_ORARIA : bu::BU_PAGA_GIORNALIERA);
    }
    // The total is rounded before the contribution base comes off, and a negative result becomes
    // zero: 2,150 less 2,000 gives 150, while 1,900 less 2,000 gives 0.
    const Dec base = arrotondatoValuta(totale, 1) - pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    (base.segno() < 0 ? Dec{} : base).salva(imponibile, LD);
}

}  // namespace kal::filing
