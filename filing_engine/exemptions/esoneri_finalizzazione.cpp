/*
 * Settles hiring exemptions for the worker records queued in mtele700 and writes the outcome back
 * to tele_r. For a worker's record the finalising loop works out how much of the month's quota
 * fits into the available amount, posts that amount either as a DM10 item or as an informative
 * tele_rv item, then settles what is carried forward or recovered. The steps depend on each other
 * through fields of the tele_r buffer: the applied amount and the excess must be set before the
 * carry is computed, and the buffer is saved last. Carry, exemption kind and employee data live
 * across consecutive queue entries of the same worker and are reloaded when the worker code
 * changes.
 */
#include "filing_engine/exemptions/esoneri_finalizzazione.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/employees/esoneri_tipi.hpp"
#include "filing_engine/exemptions/anniversari_esonero.hpp"
#include "filing_engine/exemptions/esoneri_aiuti.hpp"
#include "filing_engine/exemptions/esoneri_ottobre_2023.hpp"
#include "filing_engine/exemptions/esoneri_progressivi.hpp"
#include "filing_engine/exemptions/gruppi_evento_esonero.hpp"
#include "filing_engine/exemptions/progressivi_esonero_precedenti.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/mtele700.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dc = pds::dipc;
namespace dp = pds::dip;
namespace m7 = pds::mtele700;
namespace mt = pds::mtele;
namespace par = pds::parametri;
namespace ril = pds::tele_ril;
namespace rv = pds::tele_rv;
namespace tr = pds::tele_r;

// Size in bytes of a stored decimal amount. The raw amount buffers exchanged here, such as the
// carry and the recovery, must have this length, because Dec::carica and salva are called with it.
constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_TELE_R2 = 4096;
// The tele_r work record: the archive's 2,048 bytes and the event groups 11 and 12 beyond them.
constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;

// The worker key of an mtele record, as the queue copies it.
constexpr int LUNGHEZZA_CHIAVE_LAVORATORE = 34;

// Reads an amount at a computed byte offset. It serves the event groups, whose position comes from
// fnOffsetImportoEvento5 and not from a field descriptor as with pds::dec.
Dec importo(const char* record, int offset) {
    return Dec::carica(record + offset, LD);
}
// Turns a period into a running month number so that periods compare as plain integers across
// years: December 2016 gives 2016 * 12 + 11 = 24203 and January 2017 gives 24204. The month is
// expected as 1 to 12.
int mese(int anno, int m) {
    return anno * 12 + m - 1;
}
// Both ends are included: tra(tipo, 27, 41) accepts 27 and 41 themselves.
bool tra(int tipo, int da, int a) {
    return tipo >= da && tipo <= a;
}
// Kinds 27 to 41 have their applied amount posted by sbPostaVoceInformativaEsonero; the other
// kinds go through sbPostaEsoneroBusta.
bool tipoInformativo(int tipo) {
    return tra(tipo, 27, 41);
}

// The employee's records read for a new worker of the queue.
struct DatiDipendente {
    std::vector<char> dipendente = std::vector<char>(LUNGHEZZA_RECORD, '\0');
    std::vector<char> supplementari = std::vector<char>(LUNGHEZZA_RECORD, '\0');
    // The numeric card is also written back: segnaPresaInCarico stores the period of the
    // taken-over amount in it, so this buffer must still hold the same employee at that point.
    std::vector<char> numerica = std::vector<char>(LUNGHEZZA_RECORD, '\0');
    // Needed when the kind comes out as 43, which is resolved through the second exemption kind
    // held here.
    std::vector<char> datiC = std::vector<char>(LUNGHEZZA_RECORD, '\0');
};

// The reads stop at the first one that fails, so after a false result the four buffers may belong
// to different employees and must not be used together. The caller skips the queue entry in that
// case.
bool leggiDipendente(int anno, int numero, DatiDipendente* d) {
    using namespace labor::files;
    return fnLAVAccessoAnagraficaDipendentiW32(d->dipendente.data(), anno, numero, MODO_LEGGI, 1) ==
               0 &&
           fnLAVAccessoAnagraficaSupplementareDipendentiW32(d->supplementari.data(), anno, numero,
                                                            MODO_LEGGI, 1) == 0 &&
           fnLAVAccessoNumericaDipendentiW32(d->numerica.data(), anno, numero, MODO_LEGGI, 1) ==
               0 &&
           fnLAVAccessoDatiSupplementariDipcDipendentiW32(d->datiC.data(), anno, numero, MODO_LEGGI,
                                                          0) == 0;
}

// The event mask of the carry: the groups of the months of 2017 in which the event amounts of
// the first exemptions were split.
int mascheraEventi(int tipo, int anno, int m, bool conEventi) {
    // The masks have their lowest 4, 6, 8 or 10 bits set, the same numbers as the highest event
    // group that riportoPrecedente reads for that month and kind: 15 for group 4, 63 for group 6,
    // 255 for group 8, 1023 for group 10. A change to one of the two functions has to be matched
    // in the other.
    if (anno == 2017 && m == 6 && tipo == 3 && conEventi) return 15;
    // In July kind 5 does not depend on the flag, while kind 3 in August does. The inner
    // parentheses keep the year test valid for both.
    if (anno == 2017 && ((m == 7 && tipo == 5) || (m == 8 && tipo == 3 && conEventi))) return 63;
    if (anno == 2017 && m == 10 && tipo == 3 && conEventi) return 255;
    if (anno == 2017 && m == 12 && tipo == 3 && conEventi) return 1023;
    return 7;
}

// The carry of an event group of the tele_r work record.
int riportoGruppo(int gruppo) {
    // The result is a byte offset inside the record, not an amount; it has to go through importo
    // or valorizzato.
    return fnOffsetImportoEvento5(gruppo);
}
bool valorizzato(const char* teleR, int offset) {
    return !importo(teleR, offset).zero();
}

// The carry of the previous months for the first worker record of the queue.
Dec riportoPrecedente(const char* parametri, int tipo, const char* datiSupplementari,
                      const char* teleR, const char* lavoratore) {
    const int anno = pds::intero(parametri, par::PAR_ANNO);
    const int m = pds::intero(parametri, par::PAR_MESE);
    const int azienda = pds::intero(parametri, par::PAR_AZIENDA);
    // For kind 3 from June 2017 on, this flag decides whether the carry may come from the event
    // groups. Without it the search falls through to the previous month's records.
    const bool conFlag = pds::posto(datiSupplementari, da::DA_ESONERO_TIPO_3)[0] == 'S';
    const bool eventi = fnHaImportiEventi(teleR, mascheraEventi(tipo, anno, m, conFlag), 0) != 0;
    const int periodo = mese(anno, m);
    // Compares the run's period with a given year and month, so that the special months below read
    // as a list of cases.
    auto e = [&](int a, int mm) { return periodo == mese(a, mm); };
    // In these months the carry comes straight from an event group, whatever the mask test found:
    // group 3 in April 2016 and April 2017, group 2 in March 2015 and March 2016. The previous
    // month's records are not consulted, even if the group holds zero.
    if ((e(2015, 3) && tipo == 1) || (e(2016, 3) && tipo == 2) || (e(2016, 4) && tipo == 2) ||
        (e(2017, 4) && (tipo == 3 || tipo == 4)))
        return importo(teleR, riportoGruppo(e(2016, 4) || e(2017, 4) ? 3 : 2));
    // In the following months an event group is used only if the mask test found event amounts.
    // When no case inside matches, control goes on to the previous month's records.
    if (eventi) {
        if ((e(2016, 5) && tipo == 2) || (e(2017, 5) && (tipo == 3 || tipo == 4)))
            return importo(teleR, riportoGruppo(3));
        if (e(2017, 6) && tipo == 3 && conFlag) return importo(teleR, riportoGruppo(4));
        if (e(2017, 7) && tipo == 5) return importo(teleR, riportoGruppo(6));
        if (e(2017, 8) && tipo == 3 && conFlag) {
            // The highest filled group wins, so the order 6, 5, 4 matters: with amounts in 4 and
            // 5, the one in 5 is returned. If all three are zero, the return after the loop gives
            // the zero of group 4 and the previous month is not searched.
            for (int gruppo : {6, 5, 4})
                if (valorizzato(teleR, riportoGruppo(gruppo)))
                    return importo(teleR, riportoGruppo(gruppo));
            return importo(teleR, riportoGruppo(4));
        }
        if ((e(2017, 10) || e(2017, 12)) && tipo == 3 && conFlag) {
            // Groups 1 to 8, in December also 9 and 10.
            const int ultimoGruppo = e(2017, 12) ? 10 : 8;
            Dec ultimo;
            // There is no break on purpose of the result: a later filled group replaces an earlier
            // one. With amounts in groups 3 and 7 the carry is that of group 7, not their sum, and
            // with none filled it is zero.
            for (int gruppo = 1; gruppo <= ultimoGruppo; ++gruppo)
                if (valorizzato(teleR, riportoGruppo(gruppo)))
                    ultimo = importo(teleR, riportoGruppo(gruppo));
            return ultimo;
        }
    }
    // For periods before April 2015 the previous month is not searched and the carry is zero.
    if (periodo < mese(2015, 4)) return Dec{};
    int mp = 0, ap = 0;
    sbMeseAnnoPrecedente(m, anno, &mp, &ap);
    Dec riporto;
    std::vector<char> mtele(LUNGHEZZA_RECORD, '\0');
    std::vector<char> precedente(LUNGHEZZA_LAVORO_TELE_R, '\0');
    // Walks the worker's records of the previous month by progressive number, starting from 1. The
    // carry is replaced at each step and not summed, because the finalising loop hands it on from
    // one record to the next and the last record holds the closing balance: carries of 100 and
    // then 40 give 40. No record at all gives zero.
    for (int p = 1;
         fnCercaRecordMteleDC(azienda, ap, mp, nullptr, lavoratore, p, mtele.data()) == 1; ++p) {
        // When a tele_r record cannot be read the walk ends, and the carry of the last record read
        // so far is what gets returned.
        if (fnAccessoRecordTeleR(azienda, mtele.data(), precedente.data(), mtele[1],
                                 ACCESSO_LEGGI) != 0)
            break;
        riporto = pds::dec(precedente.data(), tr::TR_RIPORTO_ESONERO);
    }
    return riporto;
}

// The direct transfer: the exemption used at the previous employer (numeric card 910), to be
// taken over in the first period that finds it: zero when there is none or an earlier period
// took it.
Dec importoPresaInCarico(const char* parametri, const DatiDipendente& d) {
    const char* scheda = d.numerica.data();
    const Dec usato = pds::dec(scheda, dp::DIP_NUM_ESONERO_PROVENIENZA);
    if (usato.zero()) return Dec{};
    const int mesePreso = pds::intero(scheda, dp::DIP_NUM_MESE_PRESA);
    const int annoPreso = pds::intero(scheda, dp::DIP_NUM_ANNO_PRESA);
    // A card with neither month nor year has not been taken over yet, so the amount is available
    // to the current period.
    if (mesePreso == 0 && annoPreso == 0) return usato;
    // A marked card still yields its amount to the period that marked it, so running that month
    // again finds the same figure. A card marked 5/2018 gives the amount in a run for May 2018 and
    // zero in one for June 2018.
    return mesePreso == pds::intero(parametri, par::PAR_MESE) &&
                   annoPreso == pds::intero(parametri, par::PAR_ANNO)
               ? usato
               : Dec{};
}

// Once the amount taken over is part of the worker's carry, the card is marked with the period
// (so that no later period takes it again) and the worker record gets the hiring code of the
// kind and the previous employer's registration number; without that number the worker is
// reported, the first time only.
void segnaPresaInCarico(const char* parametri, const char* recordAzienda, int tipo, int anno,
                        int numero, DatiDipendente* d, const char* lavoratore) {
    char* scheda = d->numerica.data();
    // Has to be evaluated before the two assignments that follow, since they fill the very fields
    // it tests.
    const bool primaVolta = pds::intero(scheda, dp::DIP_NUM_MESE_PRESA) == 0 &&
                            pds::intero(scheda, dp::DIP_NUM_ANNO_PRESA) == 0;
    pds::setIntero(scheda, dp::DIP_NUM_MESE_PRESA,
                   static_cast<int16_t>(pds::intero(parametri, par::PAR_MESE)));
    pds::setIntero(scheda, dp::DIP_NUM_ANNO_PRESA,
                   static_cast<int16_t>(pds::intero(parametri, par::PAR_ANNO)));
    labor::files::fnLAVAccessoNumericaDipendentiW32(scheda, anno, numero, labor::files::MODO_SCRIVI,
                                                    1);
    const int azienda = pds::intero(parametri, par::PAR_AZIENDA);
    const int fd = fnApriArchivioLavAzienda(azienda, "mtele", 'u', 'a');
    if (fd < 0) return;
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    // Only the key is copied into the blank buffer; isamrk then uses it to find the stored worker
    // record, so that the rewrite keeps the fields this function doesn't change.
    std::memcpy(r.data(), lavoratore, LUNGHEZZA_CHIAVE_LAVORATORE);
    if (isam::isamrk(fd, r.data(), 0) == 0) {
        // The hiring code is derived from the kind and replaces the one on record. For kinds
        // without a transfer code this puts two blanks there.
        sbCodiceAssunzioneTrasferimento(tipo, pds::posto(r.data(), mt::MT_CODICE_ASSUNZIONE));
        std::memcpy(pds::posto(r.data(), mt::MT_POSIZIONE_PRECEDENTE),
                    pds::posto(scheda, dp::DIP_NUM_MATRICOLA_PROVENIENZA),
                    mt::MT_POSIZIONE_PRECEDENTE.lunghezza);
        const std::string nome =
            env::WKalChangePathNameArch(fmt::format("/usr/lav/{:04d}/mtele", azienda));
        // The number counts as absent when its ten bytes are all blanks or NULs. The set of
        // characters is built with an explicit length of 2, because a plain C string would end at
        // the NUL and leave it out.
        const bool senzaMatricola =
            std::string_view(pds::posto(scheda, dp::DIP_NUM_MATRICOLA_PROVENIENZA), 10)
                .find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
        // The notice needs three things: a write that returned 0, no previous registration number
        // and a card that was unmarked on entry. Running the same month again therefore doesn't
        // repeat it.
        if (fnScriviRecord(fd, r.data(), nome.c_str()) == 0 && senzaMatricola && primaVolta)
            sbAvvisoMatricolaINPSProvenienza(
                recordAzienda, numero, pds::posto(r.data(), mt::MT_COGNOME),
                pds::posto(r.data(), mt::MT_NOME), pds::posto(r.data(), mt::MT_CODICE_ASSUNZIONE));
    }
    isam::isamcl(fd);
}

// Posts the month's applied exemption of the worker under the code of the kind.
void postaApplicato(const char* parametri, const char* lavoratore, const char* datiSupplementari,
                    const char* busta, const char* nuovoConguaglio, int tipo, const char* teleR) {
    sbPostaEsoneroBusta(parametri, lavoratore, datiSupplementari, busta, nuovoConguaglio, tipo,
                        nullptr, pds::posto(teleR, tr::TR_APPLICATO_ESONERO));
}

// For these kinds the quota is measured against what was already used, and what is left of it is
// stored as the carry. The remaining kinds use sbApplicatoEsonero and fnRiportoRecuperoEsonero
// instead.
bool tipoAnnuale(int tipo) {
    return tipo == 29 || tipo == 30 || tipo == 38 || tipo == 39;
}

// Applies the smaller of the available amount and the unused part of the quota, or zero when the
// quota is used up. With a quota of 3000 and 800 available: after 1000 used, 3000 - 1800 is
// positive and 800 is applied; after 2500 used, 3000 - 3300 is not, so the remaining 500 is
// applied; after 3000 used, nothing is.
void applicaAnnuale(char* teleR, Dec usato) {
    const Dec quota = pds::dec(teleR, tr::TR_QUOTA_ESONERO);
    const Dec capienza = pds::dec(teleR, tr::TR_DISPONIBILE_ESONERO);
    Dec applicato;
    if ((quota - (usato + capienza)).segno() > 0)
        applicato = capienza;
    else if ((quota - usato).segno() > 0)
        applicato = quota - usato;
    pds::setDec(teleR, tr::TR_APPLICATO_ESONERO, applicato);
}

// Kinds 29, 30, 38 and 39: what the worker already used of the year's exemption: the applied
// total of his earlier records of the kind and the applied amounts of the months' event groups
// (up to the previous month in 2021), unless a new year of an exemption of more than twelve
// months starts in the month; in October 2023 also what the records of September applied.
Dec esoneroGiaUsato(const char* parametri, int tipo, const DatiDipendente& d,
                    const char* lavoratore, const char* teleR) {
    Dec usato;
    const int anno = pds::intero(parametri, par::PAR_ANNO);
    const int m = pds::intero(parametri, par::PAR_MESE);
    const char* sup = d.supplementari.data();
    // When an incentive lasts more than twelve months and fnFineAnnoEsoneroNelMese reports the
    // turn of its year, this block is skipped. The used amount then starts again from zero and the
    // whole quota is open.
    if (!(pds::intero(sup, da::DA_MESI_INCENTIVO) > 12 &&
          fnFineAnnoEsoneroNelMese(parametri, sup, tipo) != 0)) {
        char applicati[LD] = {};
        // Stores a properly encoded zero before the call, so that the buffer loads as zero if the
        // call leaves it alone.
        Dec{}.salva(applicati, LD);
        sbProgressiviEsoneroPrecedenti(pds::intero(parametri, par::PAR_AZIENDA), lavoratore,
                                       nullptr, nullptr, applicati, nullptr, tipo);
        char terzi[LD] = {};
        Dec{}.salva(terzi, LD);
        // The limit is the last month whose groups are summed. A run for March 2021 stops at 2, so
        // the current month isn't counted as already used; in other years it is 12.
        fnSommaGruppiEvento(teleR, anno == 2021 ? m - 1 : 12, nullptr, nullptr, terzi, nullptr,
                            nullptr);
        usato = Dec::carica(applicati, LD) + Dec::carica(terzi, LD);
    }
    char capienza[LD] = {};
    char applicato[LD] = {};
    // Stands outside the block above, so this amount is added even when a new exemption year has
    // cleared the rest. It counts only if the function returns 1.
    if (fnEsonero30Ottobre2023(parametri, d.dipendente.data(), sup, tipo, capienza, applicato) == 1)
        usato += Dec::carica(applicato, LD);
    return usato;
}

}  // namespace

// Gives other code the same rule that the finalising loop applies to the yearly kinds. A null used
// amount is taken as zero; otherwise it must point to LD encoded bytes.
void sbApplicatoEsoneroAnnuale(char* teleR, const char* usato) {
    if (teleR == nullptr) return;
    applicaAnnuale(teleR, usato != nullptr ? Dec::carica(usato, LD) : Dec{});
}

// Writes the applied amount as an informative item and returns the result of fnScriviVoceTeleRV.
// It returns 0, with nothing written, if a required pointer is null or no code applies. The new
// adjustment record is not among the required ones: the finalising loop passes null for payslips
// of other genres.
int sbPostaVoceInformativaEsonero(const char* parametri, const char* teleR,
                                  const char* datiSupplementari, const char* busta,
                                  const char* nuovoConguaglio, int tipo, int mese, int anno,
                                  const char* importoVoce) {
    if (parametri == nullptr || teleR == nullptr || datiSupplementari == nullptr ||
        busta == nullptr || importoVoce == nullptr)
        return 0;
    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
    // The qualification buffer is handed on only if it was really prepared; otherwise the code
    // lookup gets null.
    const bool conQualifica = fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) == 1;
    char codice[5] = "    ";
    sbCodiceDM10Esonero(tipo, datiSupplementari, conQualifica ? qualifica.data() : nullptr, codice);
    // The test is on the exemption type stored in the supplementary data, not on the tipo
    // argument, which may have been resolved to another kind. The second code replaces whatever
    // the lookup gave, so this copy must come after it.
    if (pds::intero(datiSupplementari, da::DA_TIPO_ESONERO) == 33)
        std::memcpy(codice, pds::posto(datiSupplementari, da::DA_SECONDO_CODICE_ESONERO),
                    da::DA_SECONDO_CODICE_ESONERO.lunghezza);
    // Four blanks mean that there is no code to post under, and the item is dropped.
    if (std::memcmp(codice, "    ", 4) == 0) return 0;
    std::string testo = "N";
    const int32_t assunzione = pds::data(datiSupplementari, da::DA_DATA_ASSUNZIONE);
    // The text of the item depends on the kind. Kinds 29 to 34 and 37 carry the hiring date as the
    // eight characters produced by lddata, kinds 38 to 41 carry it with dashes, for example
    // 2023-03-01 for 1 March 2023. The other kinds, and workers without a hiring date, keep "N".
    if ((tra(tipo, 29, 34) || tipo == 37) && assunzione > 0) {
        char data[9] = {};
        isam::lddata(pds::posto(datiSupplementari, da::DA_DATA_ASSUNZIONE), data, 8);
        testo.assign(data, 8);
    } else if (tra(tipo, 38, 41) && assunzione > 0) {
        const core::DataCivile d = core::dataDaNumero(assunzione);
        testo = fmt::format("{:04d}-{:02d}-{:02d}", d.anno, d.mese, d.giorno);
    }
    // The item and its reconciliation belong to the payslip's employee and position.
    std::string voce(parametri, parametri + LUNGHEZZA_PARAMETRI);
    pds::setIntero(voce.data(), par::PAR_DIPENDENTE,
                   static_cast<int16_t>(pds::intero(busta, bu::BU_DIPENDENTE)));
    pds::setIntero(voce.data(), par::PAR_LAVORO_1,
                   static_cast<int16_t>(pds::intero(busta, bu::BU_CENTRO_COSTO)));
    pds::setIntero(voce.data(), par::PAR_LAVORO_2,
                   static_cast<int16_t>(pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO)));
    pds::setIntero(voce.data(), par::PAR_LAVORO_3,
                   static_cast<int16_t>(pds::intero(busta, bu::BU_POSIZIONE_INPS)));
    const int esito =
        fnScriviVoceTeleRV(voce.data(), teleR, codice, testo.c_str(), mese, anno, importoVoce);
    // The reconciliation is updated only after an item was written with a positive result, so that
    // it doesn't gain an amount with no item behind it.
    if (esito > 0) fnAggiornaRilSal(voce.data(), codice, importoVoce, nullptr);
    return esito;
}

// Builds a DM10 item from the payslip and posts it, returning the result of fnPostaVoceDM10, or 0
// if a required pointer is null. The amount must be LD bytes in stored form, as it is copied
// without conversion.
int sbPostaEsoneroBusta(const char* parametri, const char* lavoratore,
                        const char* datiSupplementari, const char* busta,
                        const char* nuovoConguaglio, int tipo, const char* codiceRiserva,
                        const char* importoVoce) {
    if (parametri == nullptr || lavoratore == nullptr || datiSupplementari == nullptr ||
        busta == nullptr || importoVoce == nullptr)
        return 0;
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, lavoratore);
    voce.Dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    voce.ParametroRil1 = pds::intero(busta, bu::BU_CENTRO_COSTO);
    voce.ParametroRil2 = pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO);
    voce.NumeroPosizioneInps = pds::intero(busta, bu::BU_POSIZIONE_INPS);
    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
    // The item keeps a pointer into the local buffer, which therefore has to stay alive until the
    // last posting call below. If nothing was prepared the pointer keeps its initial value.
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) == 1)
        voce.RecordQualifica = qualifica.data();
    // The code starts as four blanks so that the later comparison can tell whether a code was
    // found.
    std::memset(voce.Codice, ' ', 4);
    sbCodiceDM10Esonero(tipo, datiSupplementari, voce.RecordQualifica, voce.Codice);
    // The exemption of type 33 is declared under its second code.
    if (tipo > 0 && pds::intero(datiSupplementari, da::DA_TIPO_ESONERO) == 33)
        std::memcpy(voce.Codice, pds::posto(datiSupplementari, da::DA_SECONDO_CODICE_ESONERO),
                    da::DA_SECONDO_CODICE_ESONERO.lunghezza);
    // The reserve code is the last resort: it is used only if neither the lookup nor the second
    // code filled the field. It must supply four characters.
    if (codiceRiserva != nullptr && std::memcmp(voce.Codice, "    ", 4) == 0)
        std::memcpy(voce.Codice, codiceRiserva, 4);
    std::memcpy(voce.Importo, importoVoce, LD);
    sbImpostaGiorniImportoVoce(&voce, busta);
    // The worker is counted on this item only if registering the code returns 0. Otherwise the
    // amount is posted without setting the count.
    if (fnRegistraCodicePostato(voce.Codice) == 0) voce.NumeroLavoratori = 1;
    const int esito = fnPostaVoceDM10(&voce);
    const int azienda = pds::intero(parametri, par::PAR_AZIENDA);
    // If the COVID suspension test holds for this employee and period, the same amount is posted a
    // second time under the position code with a minus sign. The value returned to the caller
    // remains that of the first posting.
    if (fnTestSospensioneCovidDipendente(FLAG_SOSPENSIONE_COVID, pds::intero(busta, bu::BU_ANNO),
                                         pds::intero(busta, bu::BU_MESE),
                                         pds::intero(busta, bu::BU_DIPENDENTE), azienda,
                                         pds::posto(lavoratore, pds::mtele::MT_POSIZIONE)) != 0)
        fnPostaVoceCodicePosizione(parametri, lavoratore, voce.RecordQualifica, importoVoce,
                                   pds::intero(busta, bu::BU_POSIZIONE_INPS), '-');
    return esito;
}

// Writes exactly two characters without a terminator, so the target must be a fixed field of at
// least that size. Kinds 1 and 2 give "1M"; 3, 4, 10 to 16, 22, 23, 25 and 26 give "2T"; the rest,
// such as 5 or 17, give blanks.
void sbCodiceAssunzioneTrasferimento(int tipo, char* codice) {
    if (codice == nullptr) return;
    if (tipo == 1 || tipo == 2)
        std::memcpy(codice, "1M", 2);
    else if (tipo == 3 || tipo == 4 || tra(tipo, 10, 16) || tipo == 22 || tipo == 23 ||
             tipo == 25 || tipo == 26)
        std::memcpy(codice, "2T", 2);
    else
        std::memcpy(codice, "  ", 2);
}

// Surname, name and code are read as fixed fields of 30, 20 and 2 bytes, so the pointers must lead
// to that many readable bytes and need no terminator. A null company record sends the lines to
// company 0.
void sbAvvisoMatricolaINPSProvenienza(const char* recordAzienda, int dipendente,
                                      const char* cognome, const char* nome,
                                      const char* codiceAssunzione) {
    const int azienda =
        recordAzienda != nullptr ? pds::intero(recordAzienda, pds::ditte::DT_DITTA) : 0;
    const std::string righe[] = {
        fmt::format("Per il dip. {:04d} {:<30.30s} {:<20.20s}", dipendente,
                    std::string(cognome, 30), std::string(nome, 20)),
        fmt::format("e' stato  indicato  il codice \"{:<2.2s}\" in corrispondenza del campo \"Tipo",
                    std::string(codiceAssunzione, 2)),
        "assunzione\". Occorre obbligatoriamente indicare la matricola INPS di",
        "provenienza  (sezione  Denunce individuali/Dati anagrafici 2^ parte)",
    };
    for (int i = 0; i < 4; ++i)
        fnScriviRigaReport(azienda, righe[i].c_str(), i == 0 ? 1 : 0);
}

// Tells whether the exemption stops counting in the run's month. An end on the last day of a month
// leaves that month whole and takes effect in the next one. In a run for June, an end on 31 May or
// 15 June gives 1, while 30 June gives 0 and so does 15 May, which already took effect in May.
int fnFineEsoneroNelPeriodo(const char* parametri, const char* datiSupplementari,
                            const pds::Campo* campo) {
    if (parametri == nullptr || datiSupplementari == nullptr) return 0;
    const int anno = pds::intero(parametri, par::PAR_ANNO);
    const int m = pds::intero(parametri, par::PAR_MESE);
    int mp = 0, ap = 0;
    sbMeseAnnoPrecedente(m, anno, &mp, &ap);
    std::vector<const pds::Campo*> campi = {&da::DA_FINE_SECONDA_PARTE, &da::DA_FINE_TERZA_PARTE,
                                            &da::DA_FINE_ESONERO};
    // A given field replaces the three default dates, so the caller can test a single end date.
    if (campo != nullptr) campi = {campo};
    for (const pds::Campo* data : campi) {
        const core::DataCivile d = core::dataDaNumero(pds::data(datiSupplementari, *data));
        // A year of zero marks a date that isn't filled in.
        if (d.anno == 0) continue;
        const bool ultimo = d.giorno == fnGiorniMese(d.mese, d.anno);
        // The first date that falls in the previous or the current month decides the result, and
        // the dates after it in the list are not looked at. Dates in other months are passed over.
        if (d.anno == ap && d.mese == mp) return ultimo ? 1 : 0;
        if (d.anno == anno && d.mese == m) return ultimo ? 0 : 1;
    }
    return 0;
}

// Applies the quota up to the available amount. With a quota of 500 and 300 available, 300 is
// applied and 200 goes to the excess, which fnRiportoRecuperoEsonero later adds to the carry; so
// this must run first.
void sbApplicatoEsonero(char* teleR) {
    if (teleR == nullptr) return;
    const Dec quota = pds::dec(teleR, tr::TR_QUOTA_ESONERO);
    const Dec capienza = pds::dec(teleR, tr::TR_DISPONIBILE_ESONERO);
    if (quota > capienza) {
        pds::setDec(teleR, tr::TR_APPLICATO_ESONERO, capienza);
        pds::setDec(teleR, tr::TR_ECCEDENZA_ESONERO, quota - capienza);
    } else {
        pds::setDec(teleR, tr::TR_APPLICATO_ESONERO, quota);
    }
}

// Updates the carry with the result of the current record and returns 1 if part of it could be
// recovered. The new carry goes both into tele_r and into riporto, which the caller passes in
// again for the worker's next record; recupero, if given, receives the recovered amount or zero.
int fnRiportoRecuperoEsonero(int tipo, char* teleR, char* riporto, char* recupero) {
    if (teleR == nullptr || riporto == nullptr) return 0;
    Dec carry = Dec::carica(riporto, LD);
    Dec v;
    // These kinds have no carry from month to month: both the incoming carry and the excess are
    // dropped, and nothing is recovered.
    if (tra(tipo, 7, 16) || tra(tipo, 18, 23) || tra(tipo, 25, 41)) {
        carry = Dec{};
        pds::setDec(teleR, tr::TR_ECCEDENZA_ESONERO, Dec{});
    } else if (!pds::dec(teleR, tr::TR_ECCEDENZA_ESONERO).zero()) {
        // An excess means the available amount was already exhausted, so the carry grows and no
        // recovery is tried in the same record.
        carry += pds::dec(teleR, tr::TR_ECCEDENZA_ESONERO);
    } else if (carry.segno() > 0 && pds::dec(teleR, tr::TR_DISPONIBILE_ESONERO) >
                                        pds::dec(teleR, tr::TR_QUOTA_ESONERO)) {
        // The room left after the current quota is what can absorb old carry. With 500 available,
        // a quota of 450 and a carry of 120, the room is 50: 50 is recovered and 70 stays. With a
        // carry of 30 all of it is recovered and the carry becomes zero.
        const Dec spazio =
            pds::dec(teleR, tr::TR_DISPONIBILE_ESONERO) - pds::dec(teleR, tr::TR_QUOTA_ESONERO);
        if (carry < spazio) {
            v = carry;
            carry = Dec{};
        } else {
            carry -= spazio;
            v = spazio;
        }
    }
    pds::setDec(teleR, tr::TR_RIPORTO_ESONERO, carry);
    carry.salva(riporto, LD);
    if (recupero != nullptr) v.salva(recupero, LD);
    return v.zero() ? 0 : 1;
}

// Posts a recovered amount under the recovery code of the kind. It returns 0 without posting if
// the amount is zero or the code is blank, otherwise the result of fnPostaVoceDM10.
int sbPostaRecuperoEsonero(const char* parametri, const char* recordLavoratore,
                           const char* datiSupplementari, const char* busta,
                           const char* nuovoConguaglio, int tipo, const char* importoVoce,
                           int negativo) {
    if (parametri == nullptr || recordLavoratore == nullptr || busta == nullptr ||
        importoVoce == nullptr)
        return 0;
    Dec valore = Dec::carica(importoVoce, LD);
    if (valore.zero()) return 0;
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, recordLavoratore);
    voce.Dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    voce.ParametroRil1 = pds::intero(busta, bu::BU_CENTRO_COSTO);
    voce.ParametroRil2 = pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO);
    voce.NumeroPosizioneInps = pds::intero(busta, bu::BU_POSIZIONE_INPS);
    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) == 1)
        voce.RecordQualifica = qualifica.data();
    // With negativo set, an amount below zero is posted as a repayment: it gets the repayment code
    // and its sign is turned, since the code already expresses the direction. An amount of -80 is
    // posted as 80.
    if (negativo && valore.segno() < 0) {
        sbCodiceRestituzioneEsonero(tipo, datiSupplementari, voce.RecordQualifica, voce.Codice);
        valore = -valore;
    } else {
        sbCodiceRecuperoEsonero(tipo, datiSupplementari, voce.RecordQualifica, voce.Codice);
    }
    if (std::memcmp(voce.Codice, "    ", 4) == 0) return 0;
    valore.salva(voce.Importo, LD);
    sbImpostaGiorniImportoVoce(&voce, busta);
    // Comes after the check for a blank code, so that a code which isn't posted is not registered
    // either.
    if (fnRegistraCodicePostato(voce.Codice) == 0) voce.NumeroLavoratori = 1;
    return fnPostaVoceDM10(&voce);
}

// Keeps the DL76 incentive within the room left by the kind 1 exemption, then takes the same
// reduction off the reconciliation. It needs the applied amount already set in tele_r. With 300
// available, 280 applied and a DL76 item of 50, the room is 20: the item becomes 20 and the
// reconciliation falls by 30.
void sbRiduciDL76EsoneroTipo1(int azienda, const char* busta, const char* teleR) {
    if (busta == nullptr || teleR == nullptr) return;
    const Dec spazio =
        pds::dec(teleR, tr::TR_DISPONIBILE_ESONERO) - pds::dec(teleR, tr::TR_APPLICATO_ESONERO);
    Dec riduzione;
    {
        const std::string nome = fmt::format("/usr/lav/{:04d}/tele_rv", azienda);
        isam::ArchivioAperto rv(nome, 'u', 'a');
        if (!rv) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", rv.errore(), nome);
        } else {
            std::vector<char> r(static_cast<std::size_t>(rv.lunghezzaRecord()), '\0');
            // The incentive items of the worker record: "VC" and tele_r's key after its type.
            pds::setTesto(r.data(), rv::RV_TIPO, "VC");
            // Copies the key fields as one block of bytes, from the month up to the third
            // progressive. This relies on tele_r and tele_rv having the same layout over that
            // stretch, so a change to either descriptor must keep them aligned.
            std::memcpy(pds::posto(r.data(), rv::RV_MESE), pds::posto(teleR, tr::TR_MESE),
                        rv::RV_PROGRESSIVO_3.offset - rv::RV_MESE.offset);
            pds::setIntero(r.data(), rv::RV_PROGRESSIVO_3, 0);
            // The prefix leaves out the third progressive, so the loop runs through all the items
            // of this worker record and stops at the first that belongs to another key.
            const std::vector<char> chiave(r.data(), pds::posto(r, rv::RV_PROGRESSIVO_3));
            for (int rc = rv.leggiDaChiave(r);
                 rc == 0 && std::memcmp(r.data(), chiave.data(), chiave.size()) == 0;
                 rc = rv.leggiSuccessivo(r)) {
                if (std::memcmp(pds::posto(r.data(), rv::RV_CODICE_V), "DL76", 4) != 0) continue;
                const Dec voce = pds::dec(r.data(), rv::RV_IMPORTO_V);
                // With no room left the item is deleted and its whole amount becomes the
                // reduction. An item that fits in the room is left unchanged, and the reduction
                // stays zero.
                if (spazio.segno() <= 0) {
                    riduzione = voce;
                    if (rv.cancella(r) != 0)
                        mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s",
                                             rv.errore(), nome);
                } else if (voce > spazio) {
                    riduzione = voce - spazio;
                    pds::setDec(r.data(), rv::RV_IMPORTO_V, spazio);
                    if (rv.riscrivi(r) != 0)
                        mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", rv.errore(),
                                             nome);
                }
                // Reached at the first DL76 item, whatever was done with it; later items are not
                // examined.
                break;
            }
        }
    }
    // Without a reduction the reconciliation archive isn't opened at all.
    if (riduzione.zero()) return;
    const std::string nome = fmt::format("/usr/lav/{:04d}/tele_ril", azienda);
    isam::ArchivioAperto ril(nome, 'u', 'a');
    if (!ril) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", ril.errore(), nome);
        return;
    }
    std::vector<char> r(static_cast<std::size_t>(ril.lunghezzaRecord()), '\0');
    // The reconciliation record is found by the payslip's own period, position, cost centres and
    // employee; if there is no exact match nothing is changed.
    pds::posto(r.data(), ril::RIL_TIPO)[0] = 'A';
    pds::setIntero(r.data(), ril::RIL_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(r.data(), ril::RIL_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setIntero(r.data(), ril::RIL_NUMERO_POSIZIONE, pds::intero(busta, bu::BU_POSIZIONE_INPS));
    pds::setIntero(r.data(), ril::RIL_PARAMETRO_1, pds::intero(busta, bu::BU_CENTRO_COSTO));
    pds::setIntero(r.data(), ril::RIL_PARAMETRO_2, pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO));
    pds::setIntero(r.data(), ril::RIL_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    if (ril.leggiEsatto(r) != 0) return;
    // Codes and amounts are parallel repetitions of the same record, so the index i ties a code to
    // its amount. The reduction is taken once, from the first DL76 entry with an amount other than
    // zero.
    for (int i = 0; i < ril::RIL_CODICE.ripetizioni; ++i) {
        if (!pds::inizia(r.data(), ril::RIL_CODICE, "DL76", i)) continue;
        const Dec voce = pds::dec(r.data(), ril::RIL_IMPORTO, i);
        if (voce.zero()) continue;
        pds::setDec(r.data(), ril::RIL_IMPORTO, voce - riduzione, i);
        if (ril.riscrivi(r) != 0)
            mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", ril.errore(), nome);
        break;
    }
}

// Runs through the DC entries of the queue and, for each one it can read, applies the exemption,
// posts it, settles the carry and saves tele_r. If the queue or the payslip archive can't be
// opened, it returns without doing anything.
void sbFinalizzaEsoneriAssunzione(const char* parametri, const char* recordAzienda) {
    if (parametri == nullptr) return;
    const int azienda = pds::intero(parametri, par::PAR_AZIENDA);
    const int anno = pds::intero(parametri, par::PAR_ANNO);
    const int m = pds::intero(parametri, par::PAR_MESE);
    isam::ArchivioAperto coda(env::KalGetEnv32("HOME") + "/mtele700", 'r', 'm');
    if (!coda) return;
    isam::ArchivioAperto buste(fmt::format("/usr/pag/{:04d}/buste", azienda), 'r', 'm');
    if (!buste) return;
    int16_t chiavi = 0;
    // The queue is read through its last index: indexes are numbered from 0, hence the count less
    // one. The order of this index matters, because the worker's state is reloaded whenever the
    // code changes from one entry to the next.
    if (isam::ais_indexinfo(coda.handle(), &chiavi, 0) != 0 ||
        coda.selezionaChiave(chiavi - 1) != 0)
        return;
    std::vector<char> voce(static_cast<std::size_t>(coda.lunghezzaRecord()), '\0');
    pds::setTesto(voce.data(), m7::M7_TIPO, "DC");
    pds::setIntero(voce.data(), m7::M7_MESE, m);
    pds::setIntero(voce.data(), m7::M7_ANNO, anno);
    pds::setTesto(voce.data(), m7::M7_LAVORATORE, "");
    pds::setIntero(voce.data(), m7::M7_PROGRESSIVO, 0);

    std::vector<char> lavoratore(LUNGHEZZA_RECORD, '\0');
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    std::vector<char> teleR2(LUNGHEZZA_TELE_R2, '\0');
    std::vector<char> busta(static_cast<std::size_t>(std::max(buste.lunghezzaRecord(), 2048)),
                            '\0');
    std::vector<char> nuovoConguaglio(LUNGHEZZA_RECORD, '\0');
    DatiDipendente dati;
    // From here to the flag below is the state that outlives a single entry: the worker's code,
    // kind, carry and pending transfer. It is valid for consecutive entries of the same worker.
    std::string ultimoLavoratore;
    int tipo = 0;
    char riporto[LD] = {};
    // The transfer's card is marked once the amount taken over has reached the worker's record.
    bool presaDaSegnare = false;

    for (int rc = coda.leggiDaChiave(voce); rc == 0 && pds::inizia(voce.data(), m7::M7_TIPO, "DC");
         rc = coda.leggiSuccessivo(voce)) {
        std::fill(lavoratore.begin(), lavoratore.end(), '\0');
        // The worker buffer holds just the key and the qualification taken from the queue, not the
        // full mtele record; the functions that receive it get no other fields from here.
        std::memcpy(lavoratore.data(), voce.data(), LUNGHEZZA_CHIAVE_LAVORATORE);
        pds::setIntero(lavoratore.data(), mt::MT_QUALIFICA,
                       pds::intero(voce.data(), m7::M7_QUALIFICA));
        const char* chiaveBusta = pds::posto(voce.data(), m7::M7_BUSTA);
        const int annoBusta = pds::intero(chiaveBusta, bu::BU_ANNO);
        const int dipendente = pds::intero(chiaveBusta, bu::BU_DIPENDENTE);
        const std::string codice(pds::testo(voce.data(), m7::M7_LAVORATORE));

        if (codice != ultimoLavoratore) {
            if (!leggiDipendente(annoBusta, dipendente, &dati)) continue;
            tipo = fnTipoEsoneroDipendente(dati.supplementari.data());
            // Kind 43 is not processed as such: it is replaced by the kind that results from the
            // hiring data and the second exemption.
            if (tipo == 43)
                tipo = fnTipoEsoneroAssunzione(
                    dati.supplementari.data(),
                    pds::intero(dati.datiC.data(), dc::DC_TIPO_SECONDO_ESONERO));
            const Dec preso = importoPresaInCarico(parametri, dati);
            // This read comes before the carry because riportoPrecedente looks for event groups in
            // the worker's first tele_r record.
            if (fnAccessoRecordTeleR(azienda, lavoratore.data(), teleR.data(), lavoratore[1],
                                     ACCESSO_LEGGI) != 0 ||
                fnAccessoRecordTeleR2(azienda, lavoratore.data(), teleR2.data(), lavoratore[1],
                                      ACCESSO_LEGGI) != 0)
                continue;
            const Dec carry = riportoPrecedente(parametri, tipo, dati.supplementari.data(),
                                                teleR.data(), codice.c_str()) +
                              preso;
            carry.salva(riporto, LD);
            // Recomputed for each new worker, so a transfer that was left pending can't be marked
            // on someone else's card.
            presaDaSegnare = !preso.zero();
            // Set last, after all the reads succeeded. If one of them fails, the next entry of the
            // same worker still differs from this value and the loading is tried again.
            ultimoLavoratore = codice;
        }
        // Reads the record of the current entry, since a worker can have several and the load
        // above served only the first.
        if (fnAccessoRecordTeleR(azienda, lavoratore.data(), teleR.data(), lavoratore[1],
                                 ACCESSO_LEGGI) != 0)
            continue;
        if (fnAccessoRecordTeleR2(azienda, lavoratore.data(), teleR2.data(), lavoratore[1],
                                  ACCESSO_LEGGI) != 0)
            break;
        // From April 2015, when one of the end dates takes effect in this month, the carry from
        // before is cleared ahead of the calculation, so that it can't be recovered after the end.
        if (mese(anno, m) >= mese(2015, 4) &&
            fnFineEsoneroNelPeriodo(parametri, dati.supplementari.data(), nullptr) != 0)
            Dec{}.salva(riporto, LD);

        std::fill(busta.begin(), busta.end(), '\0');
        std::memcpy(busta.data(), chiaveBusta, m7::M7_BUSTA.lunghezza);
        // Without a payslip nothing is applied, posted or carried in this pass, but the
        // progressives are still updated and tele_r is still written.
        const bool conBusta = buste.leggiEsatto(busta) == 0;
        const char genere = pds::posto(busta.data(), bu::BU_GENERE)[0];
        const char* conguaglio = nullptr;
        if (conBusta) {
            // Payslips of genre A and B need their new adjustment record; if it can't be read, the
            // entry is skipped before anything is posted. For other genres the pointer stays null.
            if (genere == 'A' || genere == 'B') {
                if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(
                        busta.data(), nuovoConguaglio.data(), labor::files::MODO_LEGGI, 1) != 0)
                    continue;
                conguaglio = nuovoConguaglio.data();
            }
            const bool annuale = tipoAnnuale(tipo);
            // The used amount is read before the current month is applied, and serves again
            // further down to compute what is left of the quota.
            const Dec usato =
                annuale ? esoneroGiaUsato(parametri, tipo, dati, lavoratore.data(), teleR.data())
                        : Dec{};
            if (annuale)
                applicaAnnuale(teleR.data(), usato);
            else
                sbApplicatoEsonero(teleR.data());
            if (!pds::dec(teleR.data(), tr::TR_APPLICATO_ESONERO).zero()) {
                if (tipoInformativo(tipo))
                    sbPostaVoceInformativaEsonero(
                        parametri, teleR.data(), dati.supplementari.data(), busta.data(),
                        conguaglio, tipo, m, anno,
                        pds::posto(teleR.data(), tr::TR_APPLICATO_ESONERO));
                else
                    postaApplicato(parametri, lavoratore.data(), dati.supplementari.data(),
                                   busta.data(), conguaglio, tipo, teleR.data());
            }
            // Depends on the applied amount just computed, because the room for DL76 is measured
            // after the exemption.
            if (tipo == 1 && !pds::dec(teleR.data(), tr::TR_APPLICATO_ESONERO).zero())
                sbRiduciDL76EsoneroTipo1(azienda, busta.data(), teleR.data());
            char recupero[LD] = {};
            if (annuale) {
                // What is left of the year's exemption is carried.
                Dec resto = pds::dec(teleR.data(), tr::TR_QUOTA_ESONERO) - usato -
                            pds::dec(teleR.data(), tr::TR_APPLICATO_ESONERO);
                // The rest never goes below zero. With a quota of 3000, 1000 used and 800 applied
                // it is 1200; if more than the quota was already used, it is zero.
                if (resto.segno() < 0) resto = Dec{};
                // The stored rest already covers what didn't fit this month, so the excess is
                // cleared.
                pds::setDec(teleR.data(), tr::TR_ECCEDENZA_ESONERO, Dec{});
                pds::setDec(teleR.data(), tr::TR_RIPORTO_ESONERO, resto);
                resto.salva(riporto, LD);
            } else if (fnRiportoRecuperoEsonero(tipo, teleR.data(), riporto, recupero) != 0) {
                // Recovered amounts are always positive at this point, so the repayment case is
                // switched off with 0.
                sbPostaRecuperoEsonero(parametri, lavoratore.data(), dati.supplementari.data(),
                                       busta.data(), conguaglio, tipo, recupero, 0);
                pds::posto(teleR.data(), tr::TR_INDICATORE_SEZIONE_124)[0] = 'S';
                pds::posto(teleR.data(), tr::TR_INDICATORE_SEZIONE_124_2)[0] = 'S';
            }
        }
        // Called once the amounts of the record are final and before it is saved. The payslip is
        // passed as null when it wasn't found, so that the buffer holding only its key isn't taken
        // for a real one.
        sbProgressiviEsonero(parametri, recordAzienda, -1, lavoratore.data(), teleR.data(),
                             dati.dipendente.data(), dati.supplementari.data(),
                             conBusta ? busta.data() : nullptr, conguaglio, tipo);
        // The transfer card is marked only after tele_r was written successfully. If the write
        // fails the flag stays set, and the worker's next entry can still mark the card; after the
        // first success it is cleared so the marking isn't repeated.
        if (fnAccessoRecordTeleR(azienda, lavoratore.data(), teleR.data(), lavoratore[1],
                                 ACCESSO_SCRIVI) == 0 &&
            presaDaSegnare) {
            segnaPresaInCarico(parametri, recordAzienda, tipo, annoBusta, dipendente, &dati,
                               lavoratore.data());
            presaDaSegnare = false;
        }
    }
}

}  // namespace kal::filing
