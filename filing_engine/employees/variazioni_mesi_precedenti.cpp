#include "filing_engine/employees/variazioni_mesi_precedenti.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/cig_eventi.hpp"
#include "filing_engine/calendar/eventi_giornalieri.hpp"
#include "filing_engine/calendar/record_mtele_precedente.hpp"
#include "filing_engine/cig/passo_settimanale_malattia.hpp"
#include "filing_engine/employees/busta_riferita_periodo.hpp"
#include "filing_engine/employees/progressivo_variazione_tele_r.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "platform/base/memoria.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_CHIAVE_BUSTA = 10;
constexpr int LAYOUT_TELE_R = 5;

namespace bu = pds::buste;
namespace mt = pds::mtele;
namespace tr = pds::tele_r;

constexpr uint32_t TIPO_MALATTIA = 0x4000;
constexpr uint32_t OPZIONE_EVENTO_MESE = 0x80000;

// Variation record: the flags set on a further variation record of the month (occurrences 21
// and 22 of both section-flag rows), and the section bytes taken over from the private flag
// area (area byte, the record's field and occurrence).
constexpr int INDICATORI_VARIAZIONE[] = {21, 22};
struct IndicatoreCopiato {
    int area;
    const pds::Campo* campo;
    int ripetizione;
};
constexpr IndicatoreCopiato INDICATORI_COPIATI[] = {
    {63, &tr::TR_INDICATORI_SEZIONE_2, 125},
    {64, &tr::TR_INDICATORI_SEZIONE_2, 126},
    {65, &tr::TR_INDICATORI_SEZIONE_2, 127},
    {66, &tr::TR_INDICATORI_SEZIONE_2, 128},
    {67, &tr::TR_INDICATORI_SEZIONE_2, 129},
    {68, &tr::TR_INDICATORI_SEZIONE_2, 130},
    {69, &tr::TR_INDICATORI_SEZIONE_2, 131},
    {70, &tr::TR_INDICATORI_SEZIONE_2, 132},
    {71, &tr::TR_INDICATORI_SEZIONE_2, 133},
    {77, &tr::TR_INDICATORI_SEZIONE_2, 139},
    {80, &tr::TR_INDICATORI_SEZIONE_2, 142},
    // Area byte 95 goes to the first byte of the rate at 1308, just past the second row.
    {95, &tr::TR_IMPORTO_ULTERIORE_BUSTA, 0}};

constexpr int PRIMO_ANNO = 2020, PRIMO_MESE_2020 = 2;

// The day work area of the variations, kept for the next payslip.
TabellaEventi& areaVariazioni() {
    static TabellaEventi area;
    return area;
}

// The private flag area of one payslip: taken from the work memory, released on every path.
struct LiberaMemoria {
    void operator()(char* p) const { base::KalGlobalFree(p); }
};
using AreaIndicatori = std::unique_ptr<char, LiberaMemoria>;

bool tipoEventoUsato(char tipo) {
    return tipo == '1' || tipo == '4' || tipo == '5';
}

// An 'M' payslip whose CIG event belongs to the declaration month.
bool eventoDelMese(const char* m, const char* parametri) {
    return fnHaAutorizzazioniCIG(m) == 1 && fnBustaRiferitaAlPeriodo(m, parametri) == 1 &&
           tipoEventoUsato(*pds::posto(m, bu::BU_TIPO_EVENTO_M));
}

// Key of the employee's payslips of (mese, anno) of kind `genere` from number 0.
void chiaveBuste(char* r, int anno, int dipendente, int mese, char genere) {
    *pds::posto(r, bu::BU_TIPO) = 'B';
    pds::setIntero(r, bu::BU_ANNO, anno);
    pds::setIntero(r, bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r, bu::BU_MESE, mese);
    *pds::posto(r, bu::BU_GENERE) = genere;
    pds::setIntero(r, bu::BU_NUMERO, 0);
}

bool stessoMese(const char* r, int anno, int dipendente, int mese, char genere) {
    return *pds::posto(r, bu::BU_TIPO) == 'B' && pds::intero(r, bu::BU_ANNO) == anno &&
           pds::intero(r, bu::BU_DIPENDENTE) == dipendente && pds::intero(r, bu::BU_MESE) == mese &&
           *pds::posto(r, bu::BU_GENERE) == genere;
}

}  // namespace

int fnEventiBusteMCollegate(RigheEventi righe, const char* parametri, const char* azienda,
                            const char* dipendente, const char* bustaB, const char* altriDati,
                            const char* voci, int* flag) {
    // 'S': the base payslip has linked statements.
    if (*pds::posto(bustaB, bu::BU_MALATTIA) != 'S') return 0;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
        return 0;
    }
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    std::memcpy(r.data(), pds::posto(bustaB, bu::BU_CHIAVE_BUSTE_M), LUNGHEZZA_CHIAVE_BUSTA);
    *pds::posto(r.data(), bu::BU_GENERE) = 'M';
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    std::memcpy(pds::posto(r.data(), bu::BU_LEGAME_M), pds::posto(bustaB, bu::BU_CENTRO_COSTO),
                bu::BU_LEGAME_M.lunghezza);
    std::memcpy(pds::posto(r.data(), bu::BU_LEGAME_M_2),
                pds::posto(bustaB, bu::BU_SOTTOCENTRO_COSTO), bu::BU_LEGAME_M_2.lunghezza);
    const int anno = pds::intero(bustaB, bu::BU_ANNO), mese = pds::intero(bustaB, bu::BU_MESE),
              dip = pds::intero(bustaB, bu::BU_DIPENDENTE);
    std::vector<char> causali(LUNGHEZZA_RECORD);
    std::memcpy(causali.data(), voci, causali.size());
    std::string classi(LUNGHEZZA_CLASSI_GIORNO, ' ');
    int flagClassi = 0;
    int esito = 0;
    const std::span<char> record(r.data(), r.size());
    for (int rc = buste.leggiDaChiave(record);
         rc == 0 && stessoMese(r.data(), anno, dip, mese, 'M');
         rc = buste.leggiSuccessivo(record)) {
        const char* m = r.data();
        if (pds::intero(m, bu::BU_LEGAME_M) != pds::intero(bustaB, bu::BU_CENTRO_COSTO) ||
            pds::intero(m, bu::BU_LEGAME_M_2) != pds::intero(bustaB, bu::BU_SOTTOCENTRO_COSTO) ||
            std::memcmp(pds::posto(m, bu::BU_CHIAVE_COLLEGATA), bustaB, LUNGHEZZA_CHIAVE_BUSTA) !=
                0)
            continue;
        const uint32_t opzione = eventoDelMese(m, parametri) ? OPZIONE_EVENTO_MESE : 0;
        esito = 1;
        int senzaPosto = 0;
        auto evento = [&](int codice) {
            senzaPosto |= fnCostruisciEventiGiornalieri(righe.scrittura().righe(), azienda,
                                                        parametri, dipendente, m, bustaB, altriDati,
                                                        codice, 0, TIPO_MALATTIA, 0, opzione, 0,
                                                        causali.data(), &flagClassi, classi.data());
        };
        const bool cento = pds::dec(m, bu::BU_PERCENTUALE_CARENZA_M) == Dec::daIntero(100);
        const char carenza = *pds::posto(m, bu::BU_CARENZA_M);
        if (carenza == 'C' || (carenza == 'S' && !cento))
            evento(EVENTO_CARENZA);
        else if (carenza == 'S')
            evento(EVENTO_CARENZA_INTERA);
        for (int k = 0; k < bu::BU_DATE_EVENTO_M.ripetizioni; ++k)
            if (pds::data(m, bu::BU_DATE_EVENTO_M, k) > 0) evento(k);
        if (senzaPosto == 0) *flag = 1;
    }
    return esito;
}

namespace {

using ListaBuste = std::vector<std::vector<char>>;

// The worker's payslips of one kind of (mese, anno), from number 0 on, as a walk of the month
// reads them; false when the archive cannot be opened.
bool busteDelMese(isam::ArchivioAperto& buste, int anno, int dip, int mese, char genere,
                  ListaBuste& lista) {
    lista.clear();
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    chiaveBuste(r.data(), anno, dip, mese, genere);
    const std::span<char> record(r.data(), r.size());
    for (int rc = buste.leggiDaChiave(record);
         rc == 0 && stessoMese(r.data(), anno, dip, mese, genere);
         rc = buste.leggiSuccessivo(record))
        lista.push_back(r);
    return true;
}

// The base payslips of the month with an INPS position of the declaration: their linked 'M'
// payslips are run. 1 when there was one.
int eventiBusteB(RigheEventi righe, const char* parametri, const char* azienda,
                 const char* dipendente, const ListaBuste& lista, int* flag) {
    // Most months have no such payslip: no work records for them.
    if (lista.empty()) return 0;
    std::vector<char> voci(LUNGHEZZA_RECORD, '\0');
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    int esito = 0;
    for (const std::vector<char>& busta : lista) {
        const char* b = busta.data();
        if (fnHaPosizioneINPSBusta(b) != 1 || fnIsPosizioneINPSBustaDiversa(parametri, b) == 1)
            continue;
        if (labor::files::fnLAVLeggiRecordCausaleW32(b, voci.data(), labor::files::MODO_LEGGI, 0) !=
            0)
            continue;
        if (fnVerificaCampiBustaOpzioneN(dipendente, voci.data()) != 0 ||
            fnVerificaCampiBustaOpzioneS(dipendente, voci.data()) != 0)
            continue;
        if (labor::files::fnLAVAccessoAltriDatiBustaW32(b, altri.data(), labor::files::MODO_LEGGI,
                                                        0) != 0)
            continue;
        esito = 1;
        fnEventiBusteMCollegate(righe, parametri, azienda, dipendente, b, altri.data(), voci.data(),
                                flag);
    }
    return esito;
}

int variazioniDaBusteM(RigheEventi righe, const char* parametri, const char* azienda,
                       const char* dipendente, const char* datiSupplementari, int fdMtele,
                       const char* mtele, char* primaVariazione, const char* busta,
                       const char* altriDati, const char* voci, const ListaBuste& lista, int mese,
                       int anno, int flag);

}  // namespace

int fnCercaBusteBMese(RigheEventi righe, const char* parametri, const char* azienda,
                      const char* dipendente, const char* busta, int mese, int anno, int* flag) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
        return -1;
    }
    ListaBuste lista;
    busteDelMese(buste, anno, pds::intero(busta, bu::BU_DIPENDENTE), mese, 'B', lista);
    return eventiBusteB(righe, parametri, azienda, dipendente, lista, flag);
}

int fnRecordVariazioneDaBusteM(RigheEventi righe, const char* parametri, const char* azienda,
                               const char* dipendente, const char* datiSupplementari, int fdMtele,
                               const char* mtele, char* primaVariazione, const char* busta,
                               const char* altriDati, const char* voci, int mese, int anno,
                               int flag) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return 0;
    ListaBuste lista;
    busteDelMese(buste, anno, pds::intero(busta, bu::BU_DIPENDENTE), mese, 'M', lista);
    return variazioniDaBusteM(righe, parametri, azienda, dipendente, datiSupplementari, fdMtele,
                              mtele, primaVariazione, busta, altriDati, voci, lista, mese, anno,
                              flag);
}

namespace {

// The variation records of the month's 'M' payslips whose CIG event falls in the declaration
// month, when the month's base payslips allowed them (`flag`).
int variazioniDaBusteM(RigheEventi righe, const char* parametri, const char* azienda,
                       const char* dipendente, const char* datiSupplementari, int fdMtele,
                       const char* mtele, char* primaVariazione, const char* busta,
                       const char* altriDati, const char* voci, const ListaBuste& lista, int mese,
                       int anno, int flag) {
    // Without such a payslip, or when the base payslips allowed none, there is nothing to write:
    // no work records for it.
    if (lista.empty() || flag == 0) return 0;
    const int codiceAzienda = aziendaParametri(parametri);
    std::vector<char> m(LUNGHEZZA_RECORD, '\0');
    std::vector<char> lavoro(LUNGHEZZA_RECORD, '\0');
    std::vector<char> recordDC(LUNGHEZZA_RECORD, '\0');
    std::vector<char> recordR(LUNGHEZZA_RECORD, '\0');
    int passi = 0;
    for (const std::vector<char>& letta : lista) {
        m = letta;
        if (flag == 0 || !eventoDelMese(m.data(), parametri)) continue;

        // Step 1: the private flag area and the work record.
        AreaIndicatori area(static_cast<char*>(base::KalGlobalMalloc(NUMERO_INDICATORI_PRIVATI)));
        if (!area) continue;
        char* w = lavoro.data();
        if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(w, LUNGHEZZA_RECORD, LAYOUT_TELE_R) != 0)
            continue;
        sbAzzeraIndicatoriDatiAggiuntivi(w);
        fnAccessoRecordTeleR(codiceAzienda, mtele, w, 'C', 99);

        // Step 3: the worker's declaration of the earlier month.
        if (fnCercaRecordMteleDC(codiceAzienda, anno, mese, nullptr,
                                 pds::posto(mtele, mt::MT_LAVORATORE),
                                 pds::intero(mtele, mt::MT_PROGRESSIVO), recordDC.data()) <= 0)
            continue;
        if (fnEsisteRecordTeleR_R(codiceAzienda, recordDC.data(), recordR.data()) != 1) continue;

        // Step 4: the progressive of the variation record.
        const core::DataCivile inizio =
            core::dataDaNumero(pds::data(m.data(), bu::BU_INIZIO_AUTORIZZAZIONE_CIG));
        const int d = fnProgressivoVariazioneTeleR(codiceAzienda, w, inizio.mese, inizio.anno);
        pds::setIntero(w, tr::TR_PROGRESSIVO_2, d);

        // Step 5: a further variation record of the month is written at once.
        if (d > 1) {
            for (int i : INDICATORI_VARIAZIONE) {
                *pds::posto(w, tr::TR_INDICATORI_SEZIONE, i) = 'S';
                *pds::posto(w, tr::TR_INDICATORI_SEZIONE_2, i) = 'S';
            }
            for (const IndicatoreCopiato& c : INDICATORI_COPIATI)
                *pds::posto(w, *c.campo, c.ripetizione) = area.get()[c.area];
            std::memset(area.get(), 0, NUMERO_INDICATORI_PRIVATI);
            std::vector<char> chiave(lavoro);
            if (fnAccessoRecordTeleRAnno(codiceAzienda, chiave.data(), w, 'C', d, 3) != 0) continue;
        }

        // Step 6: the mtele record of the earlier month and the first variation record.
        if (fnCostruisciRecordMtele(parametri, azienda, dipendente, busta, altriDati, voci, fdMtele,
                                    mtele, w, inizio.mese, inizio.anno, 0, area.get()) == 0)
            continue;
        if (d == 1) {
            std::memcpy(primaVariazione, w, LUNGHEZZA_RECORD);
        } else if (std::memcmp(pds::posto(primaVariazione, tr::TR_LAVORATORE),
                               pds::posto(w, tr::TR_LAVORATORE),
                               tr::TR_LAVORATORE.lunghezza) != 0) {
            std::vector<char> chiave(lavoro);
            fnAccessoRecordTeleRAnno(codiceAzienda, chiave.data(), primaVariazione, 'C', 1, 1);
        }

        // Step 7: the weekly step for each event of the payslip.
        StatoMalattiaSettimane stato;
        auto passo = [&](const AutorizzazioneCIG& e) {
            passi +=
                fnPassoSettimanaleMalattia(righe.scrittura().righe(), nullptr, parametri, azienda,
                                           dipendente, datiSupplementari, mtele, m.data(), &e, w,
                                           recordR.data(), primaVariazione, d, &stato);
        };
        AutorizzazioneCIG eventi[NUMERO_AUTORIZZAZIONI_CIG];
        if (sbAutorizzazioneCIGSingola(m.data(), eventi) == 1) {
            passo(eventi[0]);
        } else {
            const int n = sbAutorizzazioniCIGMultiple(m.data(), eventi);
            for (int k = 0; k < n; ++k)
                if (eventi[k].valore2 == annoParametri(parametri) &&
                    eventi[k].valore1 == meseParametri(parametri))
                    passo(eventi[k]);
        }
        // Step 8: the flag area is cleared and released when `area` goes.
        std::memset(area.get(), 0, NUMERO_INDICATORI_PRIVATI);
    }
    return passi;
}

// Where the walk of a year stopped: the answer of its last read (0 with the record that ended
// it, past the worker's payslips of that year, or the end of the archive) while nothing was read
// for him, so that nothing else ran before the next year's walk.
struct FineGiro {
    bool valida = false;
    int esito = 0;
    std::vector<char> record;
};

// Whether the record at which a walk stopped comes, in the archive's key order (kind, year,
// employee, ...), after every payslip of the employee's year `anno`: then it is also the first
// record from that year's key on.
bool dopoLAnno(const char* r, int anno, int dip) {
    const auto tipo = static_cast<unsigned char>(*pds::posto(r, bu::BU_TIPO));
    if (tipo != 'B') return tipo > 'B';
    const int a = pds::intero(r, bu::BU_ANNO);
    return a > anno || (a == anno && pds::intero(r, bu::BU_DIPENDENTE) > dip);
}

// The worker's payslips of the year's months `primo` to `ultimo`, base and linked, read in one
// walk: per month, the base payslips and the 'M' ones from number 0 on, as the month's own walks
// would find them. A walk of an earlier year that found none of his payslips and stopped past
// this year's (or at the end of the archive) has already read where this one starts.
void busteDellAnno(isam::ArchivioAperto& buste, int anno, int dip, int primo, int ultimo,
                   std::vector<ListaBuste>& b, std::vector<ListaBuste>& m, FineGiro& fine) {
    for (int k = primo; k <= ultimo; ++k) {
        b[static_cast<size_t>(k)].clear();
        m[static_cast<size_t>(k)].clear();
    }
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    const std::span<char> record(r.data(), r.size());
    int rc;
    const bool fineNota =
        fine.valida && (fine.esito != 0 || dopoLAnno(fine.record.data(), anno, dip));
    if (fineNota) {
        rc = fine.esito;
        if (rc == 0) std::copy(fine.record.begin(), fine.record.end(), r.begin());
    } else {
        chiaveBuste(r.data(), anno, dip, primo, 'B');
        rc = buste.leggiDaChiave(record);
    }
    bool trovate = false;
    for (; rc == 0; rc = buste.leggiSuccessivo(record)) {
        const char* x = r.data();
        if (*pds::posto(x, bu::BU_TIPO) != 'B' || pds::intero(x, bu::BU_ANNO) != anno ||
            pds::intero(x, bu::BU_DIPENDENTE) != dip)
            break;
        trovate = true;
        const int mese = pds::intero(x, bu::BU_MESE);
        if (mese > ultimo) break;
        if (mese < primo || pds::intero(x, bu::BU_NUMERO) < 0) continue;
        const char genere = *pds::posto(x, bu::BU_GENERE);
        if (genere == 'B')
            b[static_cast<size_t>(mese)].push_back(r);
        else if (genere == 'M')
            m[static_cast<size_t>(mese)].push_back(r);
    }
    // Only the end of the archive or a record past the year is kept.
    fine.valida = !trovate && (rc == 0 || rc == isam::ENOREC || rc == isam::ENOCURR);
    fine.esito = rc;
    if (fine.valida && rc == 0) fine.record = r;
}

}  // namespace

int fnVariazioniMesiPrecedenti(const char* parametri, const char* azienda, const char* dipendente,
                               const char* datiSupplementari, int fdMtele, const char* mtele,
                               const char* busta, const char* altriDati, const char* voci) {
    const int annoRun = annoParametri(parametri), meseRun = meseParametri(parametri);
    if (annoRun < PRIMO_ANNO) return 0;
    // Cleared first: every row is a free day with no amounts and no identifier. The work area is
    // thousands of rows long and this runs for every payslip: it is kept from one to the next
    // (a step of this one that came back here would get an area of its own).
    static bool areaInUso = false;
    std::vector<RigaEvento> areaPropria;
    const bool riusa = !areaInUso;
    if (!riusa) areaPropria.resize(RIGHE_FINESTRA);
    const RigheEventi righe =
        riusa ? RigheEventi(areaVariazioni()) : RigheEventi(areaPropria.data());
    struct InUso {
        bool attivo;
        ~InUso() {
            if (attivo) areaInUso = false;
        }
    } inUso{riusa};
    if (riusa) areaInUso = true;
    // The kept area is made the calendar writing only the rows that differ from it.
    if (riusa)
        fnCalendarioTabella(areaVariazioni(), parametri, dipendente, busta);
    else
        sbPreparaCalendarioMese(areaPropria.data(), parametri, dipendente, busta);
    std::vector<char> primaVariazione(LUNGHEZZA_RECORD, '\0');
    int esito = 0;
    // The worker's payslips of the earlier months are read once, a year at a time; the steps of
    // each month then work on them in the months' order.
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (buste) {
        const int dip = pds::intero(busta, bu::BU_DIPENDENTE);
        std::vector<ListaBuste> b(13), m(13);
        FineGiro fine;
        for (int anno = PRIMO_ANNO; anno <= annoRun; ++anno) {
            const int primo = anno == PRIMO_ANNO ? PRIMO_MESE_2020 : 1;
            const int ultimo = anno == PRIMO_ANNO ? 12 : (anno < annoRun ? 12 : meseRun - 1);
            if (ultimo < primo) continue;
            busteDellAnno(buste, anno, dip, primo, ultimo, b, m, fine);
            for (int mese = primo; mese <= ultimo; ++mese) {
                int flag = 0;
                eventiBusteB(righe, parametri, azienda, dipendente, b[static_cast<size_t>(mese)],
                             &flag);
                esito +=
                    variazioniDaBusteM(righe, parametri, azienda, dipendente, datiSupplementari,
                                       fdMtele, mtele, primaVariazione.data(), busta, altriDati,
                                       voci, m[static_cast<size_t>(mese)], mese, anno, flag);
            }
        }
        return esito;
    }
    for (int anno = PRIMO_ANNO; anno <= annoRun; ++anno) {
        const int primo = anno == PRIMO_ANNO ? PRIMO_MESE_2020 : 1;
        const int ultimo = anno == PRIMO_ANNO ? 12 : (anno < annoRun ? 12 : meseRun - 1);
        for (int mese = primo; mese <= ultimo; ++mese) {
            int flag = 0;
            fnCercaBusteBMese(righe, parametri, azienda, dipendente, busta, mese, anno, &flag);
            esito += fnRecordVariazioneDaBusteM(
                righe, parametri, azienda, dipendente, datiSupplementari, fdMtele, mtele,
                primaVariazione.data(), busta, altriDati, voci, mese, anno, flag);
        }
    }
    return esito;
}

}  // namespace kal::filing
