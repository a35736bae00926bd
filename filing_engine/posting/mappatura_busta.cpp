#include "filing_engine/posting/mappatura_busta.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/messaggio_mese_precedente_cig.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/congedo_paternita.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace tq = pds::tabqu;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;

constexpr int CODICE_TABELLA_CAUSA = 32;

constexpr int CODICE_TABELLA_QUALIFICHE = 50;
constexpr int LETTURA_QUALIFICA = 1;
constexpr int LETTURA_QUALIFICA_PERIODO = 3;

void salvaDecimale(char* campo, core::Dec valore) {
    valore.salva(campo, LUNGHEZZA_DECIMALE);
}

bool isGenereAB(char genere) {
    return genere == 'A' || genere == 'B';
}
bool isGenereCIL(char genere) {
    return genere == 'C' || genere == 'I' || genere == 'L';
}

// From May 2023 the leave items of the disabled-relative rules are declared elsewhere.
bool isDaMaggio2023(int32_t data) {
    const core::DataCivile civile = core::dataDaNumero(data);
    return civile.anno > 2023 || (civile.anno == 2023 && civile.mese >= 5);
}

bool inElenco(std::string_view valore, std::initializer_list<std::string_view> elenco) {
    return std::find(elenco.begin(), elenco.end(), valore) != elenco.end();
}

// The code under which "CORRIN" and "ARRIN" items of the incentive codes are declared.
std::string_view codiceArretrato(std::string_view codice) {
    if (inElenco(codice, {"L400", "L401"})) return "MOBI";
    if (inElenco(codice, {"L428", "L429"})) return "GIOV";
    if (inElenco(codice, {"L408", "L409", "MOAP"})) return "MOAP";
    if (inElenco(codice, {"L434", "L435"})) return "ASPI";
    return codice;
}

// The item's amount times the definition's rate, rounded to the currency of the run.
core::Dec importoConAliquota(core::Dec importo, core::Dec aliquota) {
    char campo[LUNGHEZZA_DECIMALE];
    salvaDecimale(campo, core::Dec::dividi(importo * aliquota, core::Dec::daIntero(100)));
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
    return core::Dec::carica(campo, LUNGHEZZA_DECIMALE);
}

// A posting set up with the worker key of the month and the item's code.
void iniziaVoce(VoceDM10* voce, const char* parametri, const char* mtele, const char* qualifica,
                std::string_view codice) {
    sbInizializzaVoceDM10(voce, parametri, mtele);
    voce->RecordQualifica = qualifica;
    std::memset(voce->Codice, ' ', sizeof voce->Codice);
    std::memcpy(voce->Codice, codice.data(), std::min<std::size_t>(codice.size(), 4));
}

bool sezioneSpettacolo(int sezione) {
    return sezione == 121 || sezione == 122 || sezione == 130;
}

// The section of the posting's code: the table's (read into RecordCodice; the M7XX class has one
// record for all its codes), the code's own number for the codes 9001 to 9004, which have none.
// 0 when the code is blank or missing from its table.
int sezioneCodice(VoceDM10* voce) {
    const std::string_view codice(voce->Codice, 4);
    if (codice == "    ") return 0;
    if (inElenco(codice, {"9001", "9002", "9003", "9004"}))
        return std::atoi(std::string(codice).c_str());
    if (fnLeggiTabellaCodiceDM10(voce, voce->RecordCodice) != 1) return 0;
    return pds::intero(voce->RecordCodice, pds::codm10::CDM_SEZIONE);
}

}  // namespace

char* importiFondoBusta() {
    static char importi[3 * LUNGHEZZA_DECIMALE] = {};
    return importi;
}

void sbAzzeraImportiFondo(char* importi) {
    for (int k = 0; k < 3; ++k)
        salvaDecimale(importi + k * LUNGHEZZA_DECIMALE, core::Dec{});
}

int fnPreparaDatiQualifica(const char* busta, const char* nuovoConguaglio, char* qualifica) {
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    int codice = 0;
    int modo = LETTURA_QUALIFICA;
    if (isGenereAB(genere)) {
        codice = pds::intero(busta, bu::BU_QUALIFICA);
        pds::setData(qualifica, tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
        if (nuovoConguaglio != nullptr) {
            pds::setIntero(qualifica, tq::TQ_NC_SETTORE,
                           pds::intero(nuovoConguaglio, pds::abuste::AB_NC_SETTORE));
            pds::setIntero(qualifica, tq::TQ_NC_FASCIA,
                           pds::intero(nuovoConguaglio, pds::abuste::AB_NC_FASCIA));
        }
        modo = LETTURA_QUALIFICA_PERIODO;
    } else if (isGenereCIL(genere)) {
        codice = pds::intero(busta, bu::BU_QUALIFICA_CIL);
        pds::setData(qualifica, tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA_CIL));
    } else if (genere == 'M' || genere == 'N') {
        codice = pds::intero(busta, bu::BU_QUALIFICA_MN);
    } else {
        return 0;
    }
    pds::setIntero(qualifica, tq::TQ_CODICE, codice);
    return fnLeggiQualifica(codice, modo, qualifica) == 1 ? 1 : 0;
}

int fnLeggiQualifica(int codice, int modo, char* qualifica) {
    constexpr std::size_t LUNGHEZZA = LUNGHEZZA_RECORD_QUALIFICA;
    MemoriaCausali* memoria = MemoriaCausali::attiva();
    if (memoria != nullptr) {
        if (const MemoriaCausali::Qualifica* q =
                memoria->trovaQualifica(codice, modo, qualifica, LUNGHEZZA)) {
            std::memcpy(qualifica, q->dopo.data(), LUNGHEZZA);
            return 1;
        }
    }
    // Only a read that found the qualification is kept: a missing one, or a table that cannot be
    // opened, is read again by the next step.
    thread_local std::vector<char> preparata;
    if (memoria != nullptr) preparata.assign(qualifica, qualifica + LUNGHEZZA);
    const int esito = labor::svc4::LeggiArchivioLire_Euro(codice, modo, CODICE_TABELLA_QUALIFICHE,
                                                          "/usr/pag/base/tabqu", qualifica, 1);
    if (esito == 1 && memoria != nullptr)
        memoria->ricordaQualifica(codice, modo, preparata.data(), qualifica, LUNGHEZZA);
    return esito;
}

namespace {
thread_local MemoriaCausali* memoriaCausali = nullptr;
}  // namespace

MemoriaCausali::MemoriaCausali() : precedente_(memoriaCausali) {
    memoriaCausali = this;
}

MemoriaCausali::~MemoriaCausali() {
    memoriaCausali = precedente_;
}

MemoriaCausali* MemoriaCausali::attiva() {
    return memoriaCausali;
}

const MemoriaCausali::Voce* MemoriaCausali::trova(int codice) const {
    for (const Voce& v : voci_)
        if (v.codice == codice) return &v;
    return nullptr;
}

void MemoriaCausali::ricorda(int codice, bool trovata, const char* definizione,
                             std::size_t lunghezza) {
    Voce v{codice, trovata, {}};
    if (trovata) v.definizione.assign(definizione, definizione + lunghezza);
    voci_.push_back(std::move(v));
}

const MemoriaCausali::Qualifica* MemoriaCausali::trovaQualifica(int codice, int modo,
                                                                const char* preparata,
                                                                std::size_t lunghezza) const {
    for (const Qualifica& q : qualifiche_)
        if (q.codice == codice && q.modo == modo && q.prima.size() == lunghezza &&
            std::memcmp(q.prima.data(), preparata, lunghezza) == 0)
            return &q;
    return nullptr;
}

void MemoriaCausali::ricordaQualifica(int codice, int modo, const char* preparata,
                                      const char* letta, std::size_t lunghezza) {
    qualifiche_.push_back({codice, modo, std::vector<char>(preparata, preparata + lunghezza),
                           std::vector<char>(letta, letta + lunghezza)});
}

int fnLeggiCausa(int codice, char* causa) {
    MemoriaCausali* memoria = MemoriaCausali::attiva();
    if (memoria != nullptr) {
        if (const MemoriaCausali::Voce* v = memoria->trova(codice)) {
            if (!v->trovata) return 0;
            std::memcpy(causa, v->definizione.data(), v->definizione.size());
            return 1;
        }
    }
    const int esito = labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSA,
                                                          "/usr/pag/base/causa", causa, 1);
    // The read fills the table's record, as catalogued; a missing item leaves `causa` as it was.
    if (memoria != nullptr && esito >= 0)
        memoria->ricorda(codice, esito == 1, causa,
                         static_cast<std::size_t>(ca::tracciato.lunghezza));
    return esito == 1 ? 1 : 0;
}

int fnVociBustaConClasse(const char* vociBusta, const char* classe) {
    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(vociBusta, cb::CB_CODICE, i);
        if (codice == 0) break;
        if (fnLeggiCausa(codice, causa.data()) == 1 &&
            pds::inizia(causa.data(), ca::CA_CLASSE, {classe, ca::CA_CLASSE.lunghezza}))
            return 1;
    }
    return 0;
}

void sbImportiRiferimentoTFR(const char* /*parametri*/, const char* /*recordAzienda*/,
                             const char* /*datiDipendente*/, const char* busta,
                             const char* qualifica, char* primo, char* secondo) {
    const bool ab = isGenereAB(*pds::posto(busta, bu::BU_GENERE));
    const auto riferimento = [&](const pds::Campo& campoBusta, const pds::Campo& campoQualifica) {
        if (ab && !pds::dec(busta, campoBusta).zero()) return pds::dec(busta, campoBusta);
        return pds::dec(qualifica, campoQualifica);
    };
    if (primo != nullptr)
        salvaDecimale(primo, riferimento(bu::BU_ALIQUOTA_2, tq::TQ_RIFERIMENTO_PRIMO));
    if (secondo != nullptr)
        salvaDecimale(secondo, riferimento(bu::BU_ALIQUOTA, tq::TQ_RIFERIMENTO_SECONDO));
}

int fnPreparaVociCausale(const char* parametri, const char* mtele, const char* busta,
                         const char* dipendente, const char* datiDipendente, const char* vociBusta,
                         int indice, const char* causa, const char* qualifica,
                         PostazioniVoce* postazioni) {
    postazioni->numero = 0;
    postazioni->soloCS01 = false;
    core::Dec importo = pds::dec(vociBusta, cb::CB_IMPORTO, indice);
    if (importo.zero()) return 0;
    if (importo.segno() < 0) importo = -importo;

    const std::string_view classe = pds::testo(causa, ca::CA_CLASSE);
    if (inElenco(classe,
                 {"CIGOR ", "CIGOS ", "CIGST ", "CIGSS ", "CGDFI ", "CIGFI ", "CGSFI ", "CIGDE "}))
        return 0;
    // A CIG recovery is never posted: the months it reopens are reported.
    if (classe == "RECASS") {
        sbSegnalaMesePrecedenteCIG(dipendente, aziendaParametri(parametri), busta);
        return 0;
    }
    // Paternity and parental leave under the rules reformed in August 2022 is declared among
    // the worker's information items, with the child's tax code: not here as well.
    if (labor::svc5::NuovoCongedoPaternita_fnAttivaCalcoloW32(meseParametri(parametri),
                                                              annoParametri(parametri)) != 0 &&
        labor::svc5::fnClasseCongedoDefinizione(causa) != labor::svc5::ClasseCongedo::Nessuna)
        return 0;

    std::string codice(pds::testo(causa, ca::CA_CODICE_DM10));
    if (codice == "    ") {
        const int numero = pds::intero(causa, ca::CA_CODICE_DM10_NUMERICO);
        if (numero != 0) codice = fmt::format("{:<4d}", numero).substr(0, 4);
    }

    if (codice == "L035" || codice == "F111") return 0;
    bool soloCS01 = false;
    if (inElenco(codice, {"L054", "L056", "L057", "L058", "L070"}) &&
        isDaMaggio2023(pds::data(vociBusta, cb::CB_DATA_INIZIO, indice))) {
        if (codice != "L070") return 0;
        soloCS01 = true;
    }
    const int codiceVoce = pds::intero(vociBusta, cb::CB_CODICE, indice);
    if (codiceVoce >= 10474 && codiceVoce <= 10497) return 0;
    if (codice == "52  " && inElenco(classe, {"INRCRP", "INMLRP", "INRCSP", "INMLSP", "INTREM"}))
        return 0;
    if (codice == "53  " && inElenco(classe, {"INAOMT", "INFAMT"})) return 0;

    if (codice == "R666" && classe == "DEINTA") {
        if (pds::intero(dipendente, pds::dip::DIP_DETRAZIONI_RIPARTITE) != 0) {
            for (int k = 0; k < da::DA_DETRAZIONI_RIPARTITE.ripetizioni; ++k)
                importo += pds::dec(datiDipendente, da::DA_DETRAZIONI_RIPARTITE, k);
        } else {
            importo += pds::dec(datiDipendente, da::DA_DETRAZIONE_R666);
        }
    } else if (codice == "R667" && classe == "DEINTC") {
        importo += pds::dec(datiDipendente, da::DA_DETRAZIONE_R667);
    }

    VoceDM10& voce = postazioni->voce[0];
    iniziaVoce(&voce, parametri, mtele, qualifica, codice);
    if (classe == "RIPEN ") {
        char autotr[LUNGHEZZA_DECIMALE] = {};
        fnTotaleCausaliAUTOTR(busta, autotr);
        salvaDecimale(voce.Imponibile, pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) +
                                           core::Dec::carica(autotr, LUNGHEZZA_DECIMALE));
        salvaDecimale(voce.Importo, importo);
    } else if (classe == "RECDEC") {
        if (codice == "    ") iniziaVoce(&voce, parametri, mtele, qualifica, "A000");
        salvaDecimale(voce.Imponibile, importo);
        base::KalArrot(voce.Imponibile, 1, 0, LUNGHEZZA_DECIMALE, 2, base::ARROTONDA_VICINO);
    } else if (classe == "CORRIN" || classe == "ARRIN ") {
        iniziaVoce(&voce, parametri, mtele, qualifica, codiceArretrato(codice));
        salvaDecimale(voce.Importo, classe == "ARRIN " ? -importo : importo);
    } else if (classe == "INCGIO") {
        iniziaVoce(&voce, parametri, mtele, qualifica, "DL76");
        salvaDecimale(voce.Importo, importo);
    } else if (classe == "INDVOL") {
        iniziaVoce(&voce, parametri, mtele, qualifica, "9004");
        salvaDecimale(voce.Importo, importo);
        voce.AggiornaQuadratura = 0;
    } else {
        if (inElenco(codice, {"D000", "F000", "F010"})) {
            salvaDecimale(voce.Imponibile, importo);
        } else {
            const core::Dec aliquota = pds::dec(causa, ca::CA_ALIQUOTA);
            if (!aliquota.zero()) {
                salvaDecimale(voce.Imponibile, importo);
                importo = importoConAliquota(importo, aliquota);
            }
        }
        salvaDecimale(voce.Importo, importo);
    }
    postazioni->numero = 1;
    postazioni->soloCS01 = soloCS01;
    if (codice == "L070") {
        VoceDM10& cs01 = postazioni->voce[1];
        cs01 = voce;
        std::memcpy(cs01.Codice, "CS01", 4);
        postazioni->numero = 2;
    }
    return postazioni->numero;
}

int sbMappaVociBusta(char* parametri, const char* mtele, const char* /*recordAzienda*/,
                     const char* dipendente, const char* datiDipendente, const char* busta,
                     const char* categoriaPredefinita, const char* /*riservato*/,
                     const char* vociBusta, const char* qualifica) {
    const bool soloSpettacolo = pds::inizia(mtele, pds::mtele::MT_OPZIONE_S, "S");
    const int anno = annoParametri(parametri);
    char categoria[2];
    std::memcpy(categoria, pds::posto(dipendente, pds::dip::DIP_CATEGORIA), sizeof categoria);
    if (categoriaPredefinita != nullptr)
        sbCodiceOPredefinito(
            pds::posto(dipendente, pds::dip::DIP_CATEGORIA),
            pds::posto(categoriaPredefinita, pds::abuste::AB_CATEGORIA_PREDEFINITA), categoria);
    const bool categoriaSpettacolo = fnIsCategoriaSpettacoloSport(dipendente, categoria) == 1;

    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    auto postazioni = std::make_unique<PostazioniVoce>();
    int ultima = 0;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codiceVoce = pds::intero(vociBusta, cb::CB_CODICE, i);
        if (codiceVoce == 0) break;
        ultima = i;
        if (pds::dec(vociBusta, cb::CB_IMPORTO, i).zero()) continue;
        if (fnLeggiCausa(codiceVoce, causa.data()) != 1) continue;
        if (fnPreparaVociCausale(parametri, mtele, busta, dipendente, datiDipendente, vociBusta, i,
                                 causa.data(), qualifica, postazioni.get()) == 0)
            continue;

        for (int p = 0; p < postazioni->numero; ++p) {
            VoceDM10& voce = postazioni->voce[p];
            const bool secondaCS01 = p == 1;
            if (p == 0 && postazioni->soloCS01) continue;
            const int sezione = sezioneCodice(&voce);
            if (sezione == 0) continue;
            if (anno <= 2014 && categoriaSpettacolo && sezioneSpettacolo(sezione)) continue;
            if (soloSpettacolo && sezione != 9 && !sezioneSpettacolo(sezione)) continue;
            if (!secondaCS01) {
                voce.RecordCategoria = dipendente;
                voce.RecordCategoriaPredefinita = categoriaPredefinita;
            }
            sbImpostaGiorniImportoVoce(&voce, busta);
            if (fnRegistraCodicePostato(voce.Codice) == 0) voce.NumeroLavoratori = 1;
            fnPostaVoceDM10(&voce);
            // The health-fund and contract contributions of a worker suspended for Covid are
            // declared again under the position's code.
            if (!secondaCS01 &&
                inElenco(pds::testo(causa.data(), ca::CA_CLASSE), {"SANICE", "COCONT"}) &&
                fnTestSospensioneCovidDipendente(
                    FLAG_SOSPENSIONE_COVID, pds::intero(busta, bu::BU_ANNO),
                    pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_DIPENDENTE),
                    aziendaParametri(parametri), pds::posto(mtele, pds::mtele::MT_POSIZIONE)) == 1)
                fnPostaVoceCodicePosizione(
                    parametri, mtele, qualifica, voce.Importo,
                    pds::intero(busta, bu::BU_POSIZIONE_INPS),
                    pds::inizia(voce.RecordCodice, pds::codm10::CDM_TIPO, "D") ? '+' : '-');
        }
    }
    return ultima;
}

}  // namespace kal::filing
