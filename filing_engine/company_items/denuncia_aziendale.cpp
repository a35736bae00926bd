#include "filing_engine/company_items/denuncia_aziendale.hpp"
#include "filing_engine/company_items/ripartizione_importi_azienda.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/company_items/dipendenti_sostituiti.hpp"
#include "filing_engine/company_items/esoneri_codici_aziendali.hpp"
#include "filing_engine/company_items/forza_aziendale.hpp"
#include "filing_engine/company_items/recupero_l430.hpp"
#include "filing_engine/company_items/ricalcolo_quadratura.hpp"
#include "filing_engine/company_items/ripartizione_sgravio_solidarieta.hpp"
#include "filing_engine/company_items/voci_l238_l239.hpp"
#include "filing_engine/company_items/voci_qv_scaglioni.hpp"
#include "filing_engine/company_items/voci_sindacali.hpp"
#include "filing_engine/company_items/voci_sospensione_covid.hpp"
#include "filing_engine/employees/aspi_fine_rapporto.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voci_singole.hpp"
#include "filing_engine/reconciliation/totali_quadratura.hpp"
#include "filing_engine/reliefs/arretrati_sgravio_edilizia.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_registra.hpp"
#include "filing_engine/reliefs/sgravio_contratti_solidarieta.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "filing_engine/tfr_funds/compensazione_tesoreria_ril.hpp"
#include "filing_engine/tfr_funds/fondi_adesione.hpp"
#include "filing_engine/tfr_funds/recupero_cf30.hpp"
#include "filing_engine/tfr_funds/tfr_fondo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace at = pds::atele;
namespace mt = pds::mtele;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_MATRICOLA = 10;
constexpr const char* ATELE = "/usr/lav/base/atele";

namespace dt = pds::ditte;
namespace tp = pds::tele_p;
namespace tr = pds::tele_r;

// Qualification table: the qualifications that are not part of the workforce.
constexpr int CODICE_TABELLA_QUALIFICHE = 50;

// The work values of one atele record.
struct Accumuli {
    char dare[LD], avere[LD];
    Dec compensazione, quota, aggiuntiva, pf30, percentuali;
    int addetti = 0, record = 0;
    bool nessunoDaCalcolare = true;
};

// The first failure of the run, kept for the driver.
struct PrimoErrore {
    int codice = 0;
    void registra(int esito) {
        if (codice == 0 && esito != 0) codice = esito;
    }
};

bool selezionato(const char* atele, const char* parametri) {
    const char* filtro = pds::posto(parametri, pds::parametri::PAR_FILTRO_POSIZIONE);
    const bool tutte = std::string_view(filtro, LUNGHEZZA_MATRICOLA).find_first_not_of(" ") ==
                           std::string_view::npos ||
                       filtro[0] == '\0';
    if (!tutte &&
        std::memcmp(pds::posto(atele, at::AT_POSIZIONE), filtro, LUNGHEZZA_MATRICOLA) != 0)
        return false;
    return pds::lettera(atele, at::AT_CATEGORIA) == 'P';
}

// Positions the atele archive on the company's first record of the month: key "A", year, month,
// company and the position filter.
void chiaveAtele(char* r, const char* parametri) {
    std::memset(r, ' ', LUNGHEZZA_RECORD);
    pds::setLettera(r, at::AT_TIPO, 'A');
    pds::setIntero(r, at::AT_ANNO, annoParametri(parametri));
    pds::setIntero(r, at::AT_MESE, meseParametri(parametri));
    pds::setIntero(r, at::AT_DITTA, aziendaParametri(parametri));
    std::memcpy(pds::posto(r, at::AT_POSIZIONE),
                pds::posto(parametri, pds::parametri::PAR_FILTRO_POSIZIONE), LUNGHEZZA_MATRICOLA);
}

bool dellAzienda(const char* r, const char* parametri) {
    return pds::lettera(r, at::AT_TIPO) == 'A' &&
           pds::intero(r, at::AT_ANNO) == annoParametri(parametri) &&
           pds::intero(r, at::AT_MESE) == meseParametri(parametri) &&
           pds::intero(r, at::AT_DITTA) == aziendaParametri(parametri);
}

// 1 when the qualification leaves the worker out of the workforce: its record is missing or of
// class "C1" or "C2".
bool qualificaEsclusa(int qualifica) {
    if (qualifica == 0) return false;
    std::vector<char> q(LUNGHEZZA_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(qualifica, 1, CODICE_TABELLA_QUALIFICHE,
                                            "/usr/pag/base/tabqu", q.data(), 1) != 1)
        return true;
    return pds::inizia(q.data(), pds::tabqu::TQ_70, "C1") ||
           pds::inizia(q.data(), pds::tabqu::TQ_70, "C2");
}

// 1 when the worker's percentage does not enter the full-time-equivalent sum.
bool fuoriDallaForza(const char* m, bool sostituito) {
    if (std::memcmp(pds::posto(m, mt::MT_TIPO_CONTRIBUZIONE), "73", 2) == 0) return true;
    const char t = pds::lettera(m, mt::MT_TIPO_LAVORATORE);
    if ((t == 'S' || t == 'U') && pds::lettera(m, mt::MT_PART_TIME) == 'F' &&
        pds::lettera(m, mt::MT_TEMPO_DETERMINATO) == 'D')
        return true;
    return qualificaEsclusa(pds::intero(m, mt::MT_QUALIFICA)) || sostituito;
}

// The worker's share of the full-time-equivalent sum.
Dec percentualeLavoratore(const char* m) {
    const Dec forzata = pds::dec(m, mt::MT_IMPORTO_TIPI_GH);
    if (forzata.segno() >= 0) return forzata;
    const Dec percentuale = pds::dec(m, mt::MTDPERCPT);
    if (!percentuale.zero()) return percentuale;
    return Dec::daIntero(100);
}

// Whether the mtele record is a worker declaration ("DC") of the month and position.
bool recordDellaPosizione(const char* d, int anno, int mese, const char* posizione) {
    return std::memcmp(pds::posto(d, mt::MT_TIPO), "DC", 2) == 0 &&
           pds::intero(d, mt::MT_ANNO) == anno && pds::intero(d, mt::MT_MESE) == mese &&
           std::memcmp(pds::posto(d, mt::MT_POSIZIONE), posizione, LUNGHEZZA_MATRICOLA) == 0;
}

// One worker record of the position in the counts: every record counts, each worker once in
// the head count (not the kinds Z, T and V, nor a substituted or excluded worker) and by his
// percentage in the full-time-equivalent sum. `ultimoLavoratore` is the last worker counted.
void contaRecordLavoratore(const char* d, const std::string& lavoratore,
                           std::string& ultimoLavoratore, Accumuli& acc) {
    if (lavoratore != ultimoLavoratore) {
        const bool escluso = *pds::posto(d, mt::MT_TIPO_506) == 'S';
        const char t = pds::lettera(d, mt::MT_TIPO_LAVORATORE);
        if (t != 'Z' && t != 'T' && t != 'V') {
            const bool sostituito = fnEsisteDipSost(lavoratore.c_str()) == 1;
            if (!sostituito && !escluso) ++acc.addetti;
            if (!escluso && !fuoriDallaForza(d, sostituito))
                acc.percentuali += percentualeLavoratore(d);
        }
        if (!escluso) ultimoLavoratore = lavoratore;
    }
    ++acc.record;
}

// The workers' records of the position: their reconciliation totals, treasury-fund amounts and
// counts.
void percorriLavoratori(char* parametri, const char* atele, Accumuli& acc, PrimoErrore& errore,
                        uint32_t finestra) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const std::string nomeMtele = percorsoArchivioLav(azienda, "mtele");
    const std::string nomeTeleR = percorsoArchivioLav(azienda, "tele_r");
    const std::string nomeTeleP = percorsoArchivioLav(azienda, "tele_p");
    isam::ArchivioAperto mtele(nomeMtele, 'u', 'm');
    if (!mtele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", mtele.errore(), nomeMtele);
        errore.registra(mtele.errore());
    }
    isam::ArchivioAperto teleR(nomeTeleR, 'r', 'm');
    if (!teleR) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", teleR.errore(), nomeTeleR);
        errore.registra(teleR.errore());
    }
    isam::ArchivioAperto teleP(nomeTeleP, 'r', 'm');
    if (!teleP) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", teleP.errore(), nomeTeleP);
        errore.registra(teleP.errore());
    }
    if (!mtele || !teleR || !teleP) return;
    const char* posizione = pds::posto(atele, at::AT_POSIZIONE);
    std::vector<char> buffer(
        static_cast<std::size_t>(std::max(mtele.lunghezzaRecord(), LUNGHEZZA_RECORD)), ' ');
    sbCostruisciRecordDenunciaAziendale(parametri, posizione, buffer.data());
    const std::span<char> m(buffer.data(), static_cast<std::size_t>(mtele.lunghezzaRecord()));
    std::vector<char> r(static_cast<std::size_t>(teleR.lunghezzaRecord()), '\0');
    std::vector<char> p(static_cast<std::size_t>(teleP.lunghezzaRecord()), '\0');
    std::string ultimoLavoratore;
    for (int rc = mtele.leggiDaChiave(m); rc == 0; rc = mtele.leggiSuccessivo(m)) {
        const char* d = m.data();
        if (!recordDellaPosizione(d, anno, mese, posizione)) break;
        if (*pds::posto(d, mt::MT_OPZIONE_N) == 'S') continue;
        sbMostraProgressoComposto(finestra, " | |Dip.            [{:20.20}] [{:20.20}]|",
                                  std::string(pds::posto(d, mt::MT_COGNOME), 20),
                                  std::string(pds::posto(d, mt::MT_NOME), 20));
        if (*pds::posto(d, mt::MT_SOSPENSIONE_TROVATA) == ' ') acc.nessunoDaCalcolare = false;
        const std::string lavoratore(pds::posto(d, mt::MT_LAVORATORE), 16);
        const int progressivo = pds::intero(d, mt::MT_PROGRESSIVO);
        // The worker's pay data: the key of his record with 1 and 0 in the last two integers.
        auto chiaveDati = [&](std::vector<char>& k, const char* tipo) {
            std::fill(k.begin(), k.end(), '\0');
            std::memcpy(k.data(), d, tr::TR_PROGRESSIVO_2.offset);
            std::memcpy(pds::posto(k.data(), tr::TR_TIPO), tipo, tr::TR_TIPO.lunghezza);
            pds::setIntero(k.data(), tr::TR_PROGRESSIVO_2, 1);
            if (k.size() >= static_cast<std::size_t>(tr::TR_PROGRESSIVO_3.fine()))
                pds::setIntero(k.data(), tr::TR_PROGRESSIVO_3, 0);
        };
        chiaveDati(r, "RC");
        if (teleR.leggiEsatto(r) == 0) {
            fnCalcolaTotaliQuadratura(azienda, anno, mese, posizione, nullptr, 0, 0, r.data(),
                                      nullptr, 0, 0, acc.dare, acc.avere, 0);
            if (pds::inizia(r.data(), tr::TR_CODICE_RETRIBUZIONE, "NFOR")) {
                *pds::posto(m.data(), mt::MT_TIPO_506) = 'S';
                const int esito = mtele.riscrivi(m);
                if (esito != 0) {
                    mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", esito, nomeMtele);
                    errore.registra(esito);
                }
            }
        }
        chiaveDati(p, "PC");
        if (teleP.leggiEsatto(p) == 0) {
            acc.quota += pds::dec(p.data(), tp::TP_PF10);
            acc.aggiuntiva += pds::dec(p.data(), tp::TP_PA10);
            acc.pf30 += pds::dec(p.data(), tp::TP_PF30);
            acc.compensazione += pds::dec(p.data(), tp::TP_COMPENSAZIONE_1) +
                                 pds::dec(p.data(), tp::TP_COMPENSAZIONE_2);
            fnCalcolaTotaliQuadratura(azienda, anno, mese, posizione, nullptr, 0, 0, nullptr,
                                      p.data(), 0, 0, acc.dare, acc.avere, 0);
        }
        fnCalcolaTotaliQuadratura(azienda, anno, mese, posizione, lavoratore.c_str(), progressivo,
                                  1, nullptr, nullptr, 0, 1, acc.dare, acc.avere, 0);
        contaRecordLavoratore(d, lavoratore, ultimoLavoratore, acc);
    }
}

// 1 when the South decontribution ("ACAS") is deducted from one of the company exemptions of
// 2020 to 2022 (L903, L551, L904, L548, L553, L556, L233-L236): its relief must then be declared
// before them, so that their bases leave it out.
bool decontribuzionePrimaDegliEsoneri() {
    // A table without the code answers no, without the missing code's warning.
    if (fnEsisteCodiceDM10("ACAS", 0) != 1) return false;
    VoceDM10 voce{};
    std::memcpy(voce.Codice, "ACAS", 4);
    if (fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) != 1) return false;
    for (int i : {0, 1, 2, 3, 4, 7, 8})
        if (*pds::posto(voce.RecordCodice, pds::codm10::CDM_ESCLUSIONE, i) == 'X') return true;
    return false;
}

// The company exemptions computed over the position's workers, and the South decontribution
// of the month's workers.
void calcolaEsoneriAziendali(char* parametri, const char* azienda, const char* denuncia,
                             const char* posizione, int mascheraModuli, uint32_t finestra) {
    const bool decontribuzionePrima = decontribuzionePrimaDegliEsoneri();
    auto decontribuzione = [&] { fnDecontribuzioneSudRegistra(parametri, posizione, nullptr, 0); };
    if (decontribuzionePrima) decontribuzione();
    fnCalcolaCodiceL903(parametri, azienda, denuncia, finestra);
    fnCalcolaCodiceL551(parametri, azienda, denuncia, finestra);
    fnCalcolaCodiceL553(parametri, azienda, denuncia, finestra);
    fnCalcolaCodiceL906(parametri, azienda, denuncia, finestra);
    if (!decontribuzionePrima) decontribuzione();
    fnCalcolaCodiceL904(parametri, azienda, denuncia, finestra);
    fnCalcolaCodiceL548(parametri, azienda, denuncia, finestra);
    fnCalcolaCodiceL556(parametri, azienda, denuncia, finestra, mascheraModuli);
    fnCalcolaCodiciL233_L236(parametri, azienda, denuncia, finestra);
    fnCalcolaCodiceL572(parametri, azienda, denuncia, finestra);
}

void postaTesoreria(char* parametri, const char* denuncia, Accumuli& acc) {
    char quota[LD], aggiuntiva[LD], compensazione[LD];
    acc.quota.salva(quota, LD);
    acc.aggiuntiva.salva(aggiuntiva, LD);
    acc.compensazione.salva(compensazione, LD);
    VociTesoreria voci;
    sbRipartisciQuoteTesoreria(quota, aggiuntiva, compensazione, &voci);
    const int anno = annoParametri(parametri);
    const std::pair<const char*, const char*> poste[] = {
        {"PF10", voci.pf10}, {"PF20", voci.pf20}, {"PA10", voci.pa10}, {"PA20", voci.pa20}};
    for (const auto& [codice, importo] : poste)
        if (!Dec::carica(importo, LD).zero())
            fnPostaVociFondoTFR(parametri, denuncia, codice, importo, anno);
    if (!acc.pf30.zero()) {
        char pf30[LD];
        acc.pf30.salva(pf30, LD);
        fnPostaVociFondoTFR(parametri, denuncia, "PF30", pf30, anno);
    }
}

// The head count of the position's atele record of `mese` of the run's year; 0 when it is missing.
int addettiDelMese(const char* parametri, const char* atele, int mese) {
    isam::ArchivioAperto archivio(ATELE, 'r', 'm');
    if (!archivio) return 0;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), ' ');
    std::memcpy(r.data(), atele, std::min<std::size_t>(r.size(), LUNGHEZZA_RECORD));
    pds::setIntero(r.data(), at::AT_MESE, mese);
    const std::string posizione(pds::posto(atele, at::AT_POSIZIONE), LUNGHEZZA_MATRICOLA);
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), at::AT_TIPO) != 'A' ||
            pds::intero(r.data(), at::AT_ANNO) != annoParametri(parametri) ||
            pds::intero(r.data(), at::AT_MESE) != mese ||
            pds::intero(r.data(), at::AT_DITTA) != aziendaParametri(parametri) ||
            std::memcmp(pds::posto(r.data(), at::AT_POSIZIONE), posizione.data(),
                        LUNGHEZZA_MATRICOLA) != 0)
            break;
        if (pds::lettera(r.data(), at::AT_CATEGORIA) == 'P')
            return pds::intero(r.data(), at::ATDANUMLAV);
    }
    return 0;
}

// The company declaration of one atele record; the record is rewritten by the caller.
void calcolaPosizione(char* parametri, const char* azienda, char* atele, int addettiArretrati,
                      PrimoErrore& errore, int mascheraModuli, uint32_t finestra) {
    const int codiceAzienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const char* posizione = pds::posto(atele, at::AT_POSIZIONE);
    Accumuli acc;
    Dec{}.salva(acc.dare, LD);
    Dec{}.salva(acc.avere, LD);
    const std::string codicePosizione(posizione, LUNGHEZZA_MATRICOLA);

    errore.registra(sbCreaArchivioDipSost());
    // The employees of the workforce without a declaration record of the month start the count.
    if (fnContaDipendentiForzaAziendale(codiceAzienda, anno, mese, codicePosizione.c_str(),
                                        &acc.addetti) < 0)
        errore.registra(-1);
    sbElaboraCessatiAnnoPrecedente(parametri, azienda);
    sbRicalcolaVociQV(azienda, atele);

    std::vector<char> denuncia(LUNGHEZZA_RECORD, ' ');
    sbCostruisciRecordDenunciaAziendale(parametri, posizione, denuncia.data());
    // The end-of-relationship ASpI boxes of January to April 2013, in the month the company chose.
    int meseControlloAspi = 0;
    if (anno == 2013 && pds::intero(azienda, pds::ditte::DT_MESE_CONTROLLO_ASPI_2013) == mese) {
        meseControlloAspi = fnControlloAspiFineRapporto2013(parametri, azienda, atele);
        if (meseControlloAspi < 0) {
            errore.registra(-1);
            meseControlloAspi = 0;
        }
    }
    // The employer's L430 recovery of 2013, in the month the company chose.
    if (anno == 2013 && pds::intero(azienda, pds::ditte::DT_MESE_RECUPERO_L430) == mese &&
        sbRecuperoL430(parametri, azienda, denuncia.data()) < 0)
        errore.registra(-1);
    if (fnContributoMobilita(parametri, denuncia.data(), azienda) < 0) errore.registra(-1);
    // The solidarity-contract reliefs of the periods that declare them.
    char sgravioSolidarieta[LD];
    sbSgravioSolidarietaDenuncia(parametri, azienda, denuncia.data(), mascheraModuli,
                                 sgravioSolidarieta);
    fnCalcolaCodiciL238_L239(parametri, azienda, denuncia.data(), finestra);
    // The company master's period amounts, shared out over the position's workers.
    fnRipartisciImportiAziendaLavoratori(parametri, denuncia.data(), azienda);
    calcolaEsoneriAziendali(parametri, azienda, denuncia.data(), posizione, mascheraModuli,
                            finestra);
    // The solidarity relief declared this month kept within the employer's contributions of the
    // position: "L983" up to January 2023, "L990" after.
    if (!Dec::carica(sgravioSolidarieta, LD).zero() &&
        fnRipartisciSgravioSolidarieta(
            parametri, denuncia.data(),
            annoParametri(parametri) * 100 + meseParametri(parametri) <= 202301 ? "L983" : "L990",
            sgravioSolidarieta) != 0)
        errore.registra(-1);

    sbMostraProgresso(finestra, "Calcolo totali ...| |");
    percorriLavoratori(parametri, atele, acc, errore, finestra);
    sbCancellaArchivioDipSost();

    postaTesoreria(parametri, denuncia.data(), acc);
    // The compensation covers the workers' quota items up to its total, PF10 first.
    char compensazione[LD];
    acc.compensazione.salva(compensazione, LD);
    for (const char* codice : {"PF10", "PA10"})
        if (fnRipartisciCompensazioneTeleRil(atele, codiceAzienda, compensazione, codice) < 0)
            errore.registra(-1);
    fnCalcolaTotaliQuadratura(codiceAzienda, anno, mese, codicePosizione.c_str(), nullptr, -1, -1,
                              nullptr, nullptr, 1, 0, acc.dare, acc.avere, 0);
    // The COVID suspension items take up what the debit leaves uncovered; the position's
    // suspension mode is not known here, so only the negative items and shares are settled.
    if (fnRettificaVociACSospensioneCovid(parametri, azienda, denuncia.data(), ' ', acc.dare,
                                          acc.avere) != 0)
        errore.registra(-1);

    // A month without worker records takes the head count of the month whose ASpI contributions
    // the 2013 check posted, or the one the arrears step gave.
    if (acc.record == 0 && meseControlloAspi > 0)
        acc.addetti = addettiDelMese(parametri, atele, meseControlloAspi);
    if (acc.record == 0 && addettiArretrati > 0) acc.addetti = addettiArretrati;
    pds::setIntero(atele, at::ATDANUMLAV, acc.addetti);
    pds::setIntero(atele, at::ATDADATQUANUM, acc.record);
    pds::setLettera(atele, at::ATQUACALMAN, 'N');
    std::memcpy(pds::posto(atele, at::ATDADATQUADEB), acc.dare, LD);
    std::memcpy(pds::posto(atele, at::ATDAQUADEB_ORI), acc.dare, LD);
    std::memcpy(pds::posto(atele, at::ATDADATQUACRE), acc.avere, LD);
    std::memcpy(pds::posto(atele, at::ATDAQUACRE_ORI), acc.avere, LD);
    char somma[LD];
    acc.percentuali.salva(somma, LD);
    pds::setIntero(
        atele, at::ATDAFORAZI,
        fnForzaAziendaleDichiarata(azienda, fnForzaAziendaleEquivalente(somma, acc.addetti)));

    // The fund membership items of the position: head counts, then joinings and leavings.
    TabellaFondi fondi;
    sbAzzeraTabellaFondi(&fondi);
    sbContaDipendentiFondi(parametri, denuncia.data(), &fondi);
    sbVociAdesioneRecessoFondi(parametri, denuncia.data(), azienda, &fondi);
    // The union data of the month (and, in 2015, of its flagged months).
    sbVociSindacaliDenuncia(parametri, azienda, denuncia.data());
    if (acc.nessunoDaCalcolare) pds::setLettera(atele, at::AT_CALCOLATO, 'N');
}

int calcolaDenuncia(char* parametri, const char* azienda, int mascheraModuli, uint32_t finestra) {
    PrimoErrore errore;
    // Company items carry no worker.
    pds::setIntero(parametri, pds::parametri::PAR_DIPENDENTE, 0);
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_1, 0);
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_2, 0);
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_3, 0);
    std::vector<char> r(LUNGHEZZA_RECORD, ' ');
    int addettiArretrati = 0;
    {
        isam::ArchivioAperto atele(ATELE, 'r', 'm');
        if (!atele) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", atele.errore(), ATELE);
            errore.registra(atele.errore());
        } else {
            const bool arretrati =
                *pds::posto(azienda, dt::DT_SGRAVI_DENUNCIA) == 'S' &&
                pds::intero(azienda, dt::DT_ULTIMO_MESE_ARRETRATI) == meseParametri(parametri);
            int daChiedere = 1, risposta = 0;
            chiaveAtele(r.data(), parametri);
            std::span<char> letto(r.data(), static_cast<std::size_t>(atele.lunghezzaRecord()));
            for (int rc = atele.leggiDaChiave(letto); rc == 0 && dellAzienda(r.data(), parametri);
                 rc = atele.leggiSuccessivo(letto)) {
                if (!selezionato(r.data(), parametri)) continue;
                std::vector<char> denuncia(LUNGHEZZA_RECORD, ' ');
                sbCostruisciRecordDenunciaAziendale(
                    parametri, pds::posto(r.data(), at::AT_POSIZIONE), denuncia.data());
                sbRecuperoCF30AnnoPrecedente(parametri, denuncia.data(), azienda);
                if (!arretrati || daChiedere == 0) continue;
                sbRiportaArretratiSgravioEdilizia(parametri, denuncia.data(), azienda,
                                                  &addettiArretrati, 0, &daChiedere, &risposta,
                                                  nullptr);
            }
        }
    }
    isam::ArchivioAperto atele(ATELE, 'u', 'm');
    if (!atele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", atele.errore(), ATELE);
        errore.registra(atele.errore());
        return errore.codice;
    }
    chiaveAtele(r.data(), parametri);
    std::span<char> letto(r.data(), static_cast<std::size_t>(atele.lunghezzaRecord()));
    for (int rc = atele.leggiDaChiave(letto); rc == 0 && dellAzienda(r.data(), parametri);
         rc = atele.leggiSuccessivo(letto)) {
        if (!selezionato(r.data(), parametri)) continue;
        calcolaPosizione(parametri, azienda, r.data(), addettiArretrati, errore, mascheraModuli,
                         finestra);
        const int esito = atele.riscrivi(letto);
        if (esito != 0) {
            mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", esito, ATELE);
            errore.registra(esito);
        }
    }
    return errore.codice;
}

}  // namespace

void sbCostruisciRecordDenunciaAziendale(const char* parametri, const char* posizione,
                                         char* denuncia) {
    std::memset(denuncia, ' ', LUNGHEZZA_RECORD);
    std::memcpy(pds::posto(denuncia, mt::MT_TIPO), "DC", 2);
    pds::setIntero(denuncia, mt::MT_MESE, meseParametri(parametri));
    pds::setIntero(denuncia, mt::MT_ANNO, annoParametri(parametri));
    std::memcpy(pds::posto(denuncia, mt::MT_POSIZIONE), posizione, LUNGHEZZA_MATRICOLA);
    pds::setIntero(denuncia, mt::MT_PROGRESSIVO, 0);
}

int fnControlloAspiFineRapporto2013(char* parametri, const char* azienda, const char* atele) {
    namespace par = pds::parametri;
    char filtro[LUNGHEZZA_MATRICOLA];
    std::memcpy(filtro, pds::posto(parametri, par::PAR_FILTRO_POSIZIONE), sizeof filtro);
    std::memcpy(pds::posto(parametri, par::PAR_FILTRO_POSIZIONE),
                pds::posto(atele, at::AT_POSIZIONE), LUNGHEZZA_MATRICOLA);
    const int mese = fnContributoAspiFineRapportoAzienda(parametri, azienda);
    std::memcpy(pds::posto(parametri, par::PAR_FILTRO_POSIZIONE), filtro, sizeof filtro);
    return mese;
}

int fnForzaAziendaleEquivalente(const char* sommaPercentuali, int addetti) {
    const Dec s =
        Dec::dividi(Dec::carica(sommaPercentuali, LD) - *Dec::daTesto("0.01"), Dec::daIntero(100));
    const int forza = s.segno() > 0 && s < Dec::daIntero(1)
                          ? 1
                          : static_cast<int>(s.arrotondato(0).parteIntera());
    return forza == 0 ? addetti : forza;
}

int fnForzaAziendaleDichiarata(const char* azienda, int forzaContata) {
    // INPS asks for the company's whole workforce; the payroll archive may keep only part of it,
    // so the workforce the company's master sets wins over the count of the declared workers.
    // A master that never set the field may hold it blank: no workforce set.
    const char* campo = pds::posto(azienda, dt::DT_FORZA_AZIENDALE);
    if (std::all_of(campo, campo + dt::DT_FORZA_AZIENDALE.lunghezza,
                    [](char c) { return c == ' '; }))
        return forzaContata;
    const Dec forza = pds::dec(azienda, dt::DT_FORZA_AZIENDALE);
    if (forza.segno() <= 0) return forzaContata;
    if (forza < Dec::daIntero(1)) return 1;
    return static_cast<int>(forza.arrotondato(0).parteIntera());
}

void sbRipartisciQuoteTesoreria(const char* quota, const char* aggiuntiva, char* compensazione,
                                VociTesoreria* voci) {
    Dec pf10, pf20, pa10, pa20;
    const Dec f = Dec::carica(quota, LD), a = Dec::carica(aggiuntiva, LD);
    Dec c = Dec::carica(compensazione, LD);
    if (f.segno() > 0) {
        if (c.zero()) {
            pf20 = f;
        } else if (f <= c) {
            pf10 = f;
            c -= f;
        } else {
            pf10 = c;
            pf20 = f - c;
            c = Dec{};
        }
    }
    if (a.segno() > 0) {
        if (c.zero())
            pa20 = a;
        else if (a <= c)
            pa10 = a;
        else {
            pa10 = c;
            pa20 = a - c;
        }
    }
    c.salva(compensazione, LD);
    pf10.salva(voci->pf10, LD);
    pf20.salva(voci->pf20, LD);
    pa10.salva(voci->pa10, LD);
    pa20.salva(voci->pa20, LD);
}

void sbCalcolaDenunciaAziendale(char* parametri, const char* azienda, int mascheraModuli,
                                uint32_t finestraProgresso) {
    calcolaDenuncia(parametri, azienda, mascheraModuli, finestraProgresso);
}

int fnCalcolaDenunciaAziendale(char* parametri, const char* azienda, int mascheraModuli,
                               uint32_t finestraProgresso) {
    return calcolaDenuncia(parametri, azienda, mascheraModuli, finestraProgresso);
}

namespace {

// The worker records of the position as the company declaration counts them, the workforce of
// the month without a record of its own first. False when an archive cannot be read (shown).
bool contaPosizione(const char* parametri, const char* posizione, Accumuli& acc) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const std::string nomeMtele = percorsoArchivioLav(azienda, "mtele");
    isam::ArchivioAperto mtele(nomeMtele, 'r', 'm');
    if (!mtele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", mtele.errore(), nomeMtele);
        return false;
    }
    bool letto = sbCreaArchivioDipSost() == 0 &&
                 fnContaDipendentiForzaAziendale(
                     azienda, anno, mese, std::string(posizione, LUNGHEZZA_MATRICOLA).c_str(),
                     &acc.addetti) >= 0;
    std::vector<char> buffer(
        static_cast<std::size_t>(std::max(mtele.lunghezzaRecord(), LUNGHEZZA_RECORD)), ' ');
    sbCostruisciRecordDenunciaAziendale(parametri, posizione, buffer.data());
    const std::span<char> m(buffer.data(), static_cast<std::size_t>(mtele.lunghezzaRecord()));
    std::string ultimoLavoratore;
    for (int rc = mtele.leggiDaChiave(m); letto && rc == 0; rc = mtele.leggiSuccessivo(m)) {
        const char* d = m.data();
        if (!recordDellaPosizione(d, anno, mese, posizione)) break;
        if (*pds::posto(d, mt::MT_OPZIONE_N) == 'S') continue;
        contaRecordLavoratore(d, std::string(pds::posto(d, mt::MT_LAVORATORE), 16),
                              ultimoLavoratore, acc);
    }
    sbCancellaArchivioDipSost();
    return letto;
}

// The number of worker records of the position, without the counts' look-ups.
int recordPosizione(const char* parametri, const char* posizione) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    isam::ArchivioAperto mtele(percorsoArchivioLav(azienda, "mtele"), 'r', 'm');
    if (!mtele) return -1;
    std::vector<char> buffer(
        static_cast<std::size_t>(std::max(mtele.lunghezzaRecord(), LUNGHEZZA_RECORD)), ' ');
    sbCostruisciRecordDenunciaAziendale(parametri, posizione, buffer.data());
    const std::span<char> m(buffer.data(), static_cast<std::size_t>(mtele.lunghezzaRecord()));
    int record = 0;
    for (int rc = mtele.leggiDaChiave(m);
         rc == 0 && recordDellaPosizione(m.data(), anno, mese, posizione);
         rc = mtele.leggiSuccessivo(m))
        if (*pds::posto(m.data(), mt::MT_OPZIONE_N) != 'S') ++record;
    return record;
}

}  // namespace

int fnAggiornaPosizioniDopoRegistro(char* parametri) {
    isam::ArchivioAperto atele(ATELE, 'u', 'm');
    if (!atele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", atele.errore(), ATELE);
        return atele.errore();
    }
    PrimoErrore errore;
    // The payroll company record, for the workforce its master sets (blank when not read: the
    // count stands).
    std::vector<char> azienda(static_cast<std::size_t>(dt::tracciato.lunghezza), ' ');
    if (fnLeggiAziendaArea(aziendaParametri(parametri), azienda.data(), "pag", "ditte", 0) != 0)
        std::fill(azienda.begin(), azienda.end(), ' ');
    std::vector<char> r(LUNGHEZZA_RECORD, ' ');
    chiaveAtele(r.data(), parametri);
    std::span<char> letto(r.data(), static_cast<std::size_t>(atele.lunghezzaRecord()));
    for (int rc = atele.leggiDaChiave(letto); rc == 0 && dellAzienda(r.data(), parametri);
         rc = atele.leggiSuccessivo(letto)) {
        if (!selezionato(r.data(), parametri)) continue;
        const char* posizione = pds::posto(r.data(), at::AT_POSIZIONE);
        // Only a position whose records changed after its company declaration is touched.
        const int record = recordPosizione(parametri, posizione);
        if (record < 0 || record == pds::intero(r.data(), at::ATDADATQUANUM)) continue;
        Accumuli acc;
        if (!contaPosizione(parametri, posizione, acc)) {
            errore.registra(-1);
            continue;
        }
        pds::setIntero(r.data(), at::ATDANUMLAV, acc.addetti);
        pds::setIntero(r.data(), at::ATDADATQUANUM, acc.record);
        char somma[LD];
        acc.percentuali.salva(somma, LD);
        pds::setIntero(r.data(), at::ATDAFORAZI,
                       fnForzaAziendaleDichiarata(azienda.data(),
                                                  fnForzaAziendaleEquivalente(somma, acc.addetti)));
        // The debit and credit totals as the declaration editor recomputes them on saving.
        sbQuadratura_Ricalcolo(aziendaParametri(parametri), annoParametri(parametri),
                               meseParametri(parametri), posizione, {nullptr, nullptr, nullptr},
                               r.data(), {}, &fnCalcolaTotaliQuadratura);
        const int esito = atele.riscrivi(letto);
        if (esito != 0) {
            mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", esito, ATELE);
            errore.registra(esito);
        }
    }
    return errore.codice;
}

}  // namespace kal::filing
