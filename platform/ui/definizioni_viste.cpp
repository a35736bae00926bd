#include "platform/ui/definizioni_viste.hpp"

#include "platform/descriptors/base/cauinps.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/descriptors/base/tabcld.hpp"
#include "platform/descriptors/base/tmag.hpp"
#include "platform/descriptors/base/tqual.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/home/codici_recupero.hpp"
#include "platform/descriptors/home/riga_unita_operative.hpp"
#include "platform/descriptors/home/righe_viste_codici.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/descriptors/lav/codcnel.hpp"
#include "platform/descriptors/lav/codconf.hpp"
#include "platform/descriptors/lav/codcontr.hpp"
#include "platform/descriptors/lav/codsind.hpp"
#include "platform/descriptors/lav/covip.hpp"
#include "platform/descriptors/lav/ctcla.hpp"
#include "platform/descriptors/lav/ctclacp.hpp"
#include "platform/descriptors/lav/fedsind.hpp"
#include "platform/descriptors/lav/qualprof.hpp"
#include "platform/descriptors/lav/tabcqdma.hpp"
#include "platform/descriptors/lav/tabdma.hpp"
#include "platform/descriptors/lav/tipol.hpp"
#include "platform/descriptors/lav/unitop.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/posent.hpp"
#include "platform/descriptors/pag/tipagr.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::ui {

namespace {

// Column types of the views: one-character record kind, 2-byte integer, text, description text
// written by the view's filter or line filler.
constexpr int TIPO_RECORD = 0;
constexpr int TIPO_INTERO = 1;
constexpr int TIPO_TESTO = 100;
constexpr int TIPO_DESCRIZIONE = 2100;
constexpr int TIPO_DATA = 6;

// Positions of the payroll's positions tables: kind "A", company and position number lead the
// key of each (laid as in the INPS positions), the position's code lies at its own offset; the
// labour area's ENPALS positions have the layout of the entity positions.
constexpr int OFFSET_TIPO = pds::inps::IN_TIPO.offset;
constexpr int OFFSET_DITTA = pds::inps::IN_DITTA.offset;
constexpr int OFFSET_NUMERO = pds::inps::IN_NUMERO.offset;
constexpr int OFFSET_MATRICOLA_ENPALS = pds::posent::PE_POSIZIONE.offset;
constexpr int OFFSET_CIDA = pds::posagr::PA_POSIZIONE_INPS.offset;
constexpr int LUNGHEZZA_POSIZIONE = 10;
// Code and mapping number of a DM10 code.
constexpr int OFFSET_CODICE_DM10 = pds::codm10::CDM_CODICE.offset;
constexpr int OFFSET_MAPPATURA_DM10 = pds::codm10::CDM_SEZIONE.offset;
// The units: description, and the columns their filter writes after the record.
constexpr int OFFSET_DESCRIZIONE_UNITA = pds::unitop::UOP_DESCR.offset;
constexpr int OFFSET_TIPO_UNITA = pds::riga_unita_operative::RU_TIPO_UNITA.offset;
constexpr int OFFSET_MATRICOLA_UNITA = pds::riga_unita_operative::RU_MATRICOLA.offset;

void colonneChiaveDitta(VistaTabella& v) {
    v.AggiungiColonna("TipRec", "", OFFSET_TIPO, TIPO_RECORD, 1, 1, 1, 1, 0, 0, 1);
    v.AggiungiColonna("CodAzi", "", OFFSET_DITTA, TIPO_INTERO, 2, 4, 1, 1, 0, 0, 1);
    v.AggiungiColonna("Numero", "Numero", OFFSET_NUMERO, TIPO_INTERO, 2, 4, 0, 1, 0, 0, 1);
}

// The code tables: the record kind (or section letter) fixed to the start key and hidden, then
// the code and its description.
void colonnaTipo(VistaTabella& v, const pds::Campo& tipo) {
    v.AggiungiColonna("TipRec", "", tipo.offset, TIPO_RECORD, 1, 1, 1, 1, 0, 0, 1);
}

void colonnaCodice(VistaTabella& v, const pds::Campo& codice, const pds::Campo& descrizione,
                   int larghezza) {
    v.AggiungiColonna("Codice", "Codice", codice.offset, TIPO_TESTO, codice.lunghezza,
                      codice.lunghezza, 0, 1, 1, 0, 1);
    v.AggiungiColonna("Descr", "Descrizione", descrizione.offset, TIPO_TESTO, descrizione.lunghezza,
                      larghezza, 0, 1, 1, 0, 1);
}

// A column of a field, shown as it stands.
void colonna(VistaTabella& v, const char* nome, const char* titolo, const pds::Campo& campo,
             int tipo, int larghezza) {
    v.AggiungiColonna(nome, titolo, campo.offset, tipo, campo.lunghezza, larghezza, 0, 1, 1, 0, 1);
}

// The contract codes: the record kind fixed to the start key, the code the list is sought by
// first, then the successor code with the month and year from which it applies.
void colonneCodiciContratto(VistaTabella& v, const pds::Campo& codice, const pds::Campo& altro,
                            const char* titoloAltro) {
    namespace cc = pds::codcontr;
    colonnaTipo(v, cc::CC_TIPO);
    colonna(v, "Codice", "Codice", codice, TIPO_TESTO, 6);
    colonna(v, "Altro", titoloAltro, altro, TIPO_TESTO, 6);
    colonna(v, "Sostituto", "Codice successivo", cc::CC_SOSTITUTO, TIPO_TESTO, 6);
    colonna(v, "Mese", "Dal mese", cc::CC_MESE, TIPO_INTERO, 4);
    colonna(v, "Anno", "Dall'anno", cc::CC_ANNO, TIPO_INTERO, 6);
}

}  // namespace

bool fnDefinizioneVista(const std::string& nome, VistaTabella& vista) {
    if (nome == "lavinpv1") {
        colonneChiaveDitta(vista);
        vista.AggiungiColonna("Matricola", "Matricola", pds::inps::IN_CODICE.offset, TIPO_TESTO,
                              LUNGHEZZA_POSIZIONE, LUNGHEZZA_POSIZIONE, 0, 1, 1, 0, 1);
        vista.AggiungiColonna("Descr", "Descrizione", pds::inps::IN_DESCRIZIONE.offset, TIPO_TESTO,
                              pds::inps::IN_DESCRIZIONE.lunghezza, 40, 0, 1, 1, 0, 1);
        vista.ImpostaTitolo("Posizioni INPS");
    } else if (nome == "lavenpv1") {
        colonneChiaveDitta(vista);
        vista.AggiungiColonna("Matricola", "Matricola", OFFSET_MATRICOLA_ENPALS, TIPO_TESTO,
                              LUNGHEZZA_POSIZIONE, LUNGHEZZA_POSIZIONE, 0, 1, 1, 0, 1);
        vista.ImpostaTitolo("Posizioni ex ENPALS");
    } else if (nome == "lavagrv2") {
        colonneChiaveDitta(vista);
        vista.AggiungiColonna("CIDA", "CIDA", OFFSET_CIDA, TIPO_TESTO, LUNGHEZZA_POSIZIONE,
                              LUNGHEZZA_POSIZIONE, 0, 1, 1, 0, 1);
        vista.ImpostaTitolo("Posizioni agricole");
    } else if (nome == "lavuniv1" || nome == "lavuniv2") {
        // The operating units, with the display columns their filter writes after the record.
        vista.AggiungiColonna("TipRec", "", OFFSET_TIPO, TIPO_RECORD, 1, 1, 1, 1, 0, 0, 1);
        vista.AggiungiColonna("CodAzi", "", OFFSET_DITTA, TIPO_INTERO, 2, 4, 1, 1, 0, 0, 1);
        vista.AggiungiColonna("Codice", "Codice", OFFSET_NUMERO, TIPO_INTERO, 2, 4, 0, 1, 0, 0, 1);
        vista.AggiungiColonna("Descr", "Descrizione", OFFSET_DESCRIZIONE_UNITA, TIPO_TESTO, 30, 30,
                              0, 1, 1, 0, 1);
        vista.AggiungiColonna("TipoUnita", "Tipo", OFFSET_TIPO_UNITA, TIPO_DESCRIZIONE, 50, 30, 0,
                              1, 1, 0, 1);
        vista.AggiungiColonna("Matricola", "Matricola INPS", OFFSET_MATRICOLA_UNITA,
                              TIPO_DESCRIZIONE, LUNGHEZZA_POSIZIONE, LUNGHEZZA_POSIZIONE, 0, 1, 1,
                              0, 1);
        vista.ImpostaTitolo(nome == "lavuniv2" ? "Unita' operative della posizione INPS"
                                               : "Unita' operative");
    } else if (nome == "lavcdmv1") {
        // The DM10 contribution codes of a mapping.
        vista.AggiungiColonna("Codice", "Codice", OFFSET_CODICE_DM10, TIPO_TESTO, 4, 4, 0, 1, 1, 0,
                              1);
        vista.AggiungiColonna("Mappatura", "Mappatura", OFFSET_MAPPATURA_DM10, TIPO_INTERO, 2, 4, 0,
                              1, 1, 0, 1);
        vista.ImpostaTitolo("Codici DM10");
    } else if (nome == "pagcdmv1") {
        // Every DM10 causal of the payroll area's table, with its description.
        vista.AggiungiColonna("Codice", "Codice", OFFSET_CODICE_DM10, TIPO_TESTO, 4, 4, 0, 1, 1, 0,
                              1);
        vista.AggiungiColonna("Descrizione", "Descrizione", pds::codm10::CDM_DESCRIZIONE.offset,
                              TIPO_TESTO, pds::codm10::CDM_DESCRIZIONE.lunghezza, 40, 0, 1, 1, 0,
                              1);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/pag/base/codm10"));
        vista.ImpostaTitolo("Causali DM10");
    } else if (nome == "lavcedv1") {
        vista.AggiungiColonna("Elemento", "Elemento", pds::ced::CED_CODICE_MITTENTE.offset,
                              TIPO_INTERO, 2, 4, 0, 1, 1, 0, 1);
        vista.AggiungiColonna("Ragione", "Ragione sociale", pds::ced::CDRAG.offset, TIPO_TESTO,
                              pds::ced::CDRAG.lunghezza, 40, 0, 1, 1, 0, 1);
        vista.AggiungiColonna("CodFis", "Codice fiscale", pds::ced::CDCF_PI.offset, TIPO_TESTO,
                              pds::ced::CDCF_PI.lunghezza, 16, 0, 1, 1, 0, 1);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/lav/base/ced"));
        vista.ImpostaTitolo("Tabella dati mittente");
    } else if (nome == "unitquv1" || nome == "unitquv2" || nome == "unitquv3") {
        // The three classification tables share one archive, told apart by the section letter
        // the start key holds ("A", "B", "C").
        colonnaTipo(vista, pds::tqual::TQL_TIPO);
        colonnaCodice(vista, pds::tqual::TQL_CATEGORIA, pds::tqual::TQL_DESCRIZIONE, 60);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/base/tqual"));
        vista.ImpostaTitolo(std::string("Qualifica") + nome.back());
    } else if (nome == "pagtipv3") {
        // The second company types of the agricultural declaration.
        colonnaTipo(vista, pds::tipagr::AGTR);
        colonna(vista, "Codice", "Codice", pds::tipagr::AGNUMEL, TIPO_INTERO, 4);
        colonna(vista, "Descr", "Descrizione", pds::tipagr::DESC, TIPO_TESTO, 40);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/pag/base/tipagr"));
        vista.ImpostaTitolo("Tipo ditta");
    } else if (nome == "uniuniv1") {
        // The subjects of the common registry, by tax code.
        colonna(vista, "CodFis", "Codice fiscale", pds::unica::AUCODFI, TIPO_TESTO, 16);
        colonna(vista, "RagSoc", "Ragione sociale", pds::unica::AUCOGNO, TIPO_TESTO, 40);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/base/unica"));
        vista.ImpostaTitolo("Anagrafica comune");
    } else if (nome == "unicaiv1") {
        // INPS's causals of the bilateral agreements: the records of kind "A".
        colonnaTipo(vista, pds::cauinps::UNICAINPTREC);
        colonna(vista, "Codice", "Codice", pds::cauinps::UNICAINPCAUS, TIPO_TESTO, 6);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/base/cauinps"));
        vista.ImpostaTitolo("Causali convenzioni bilaterali");
    } else if (nome == "unicldv1") {
        colonnaTipo(vista, pds::tabcld::TABCLDTREC);
        colonnaCodice(vista, pds::tabcld::TABCLDCOD, pds::tabcld::TABCLD_DESCRIZIONE, 60);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/base/tabcld"));
        vista.ImpostaTitolo("Tipo contribuzione");
    } else if (nome == "lavtipv1") {
        colonnaTipo(vista, pds::tipol::TIPOL_TREC);
        colonnaCodice(vista, pds::tipol::TIPOL_COD, pds::tipol::TIPOL_DESCRIZIONE, 60);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/lav/base/tipol"));
        vista.ImpostaTitolo("Tipo lavoratore");
    } else if (nome == "unitcov1" || nome == "Unitesv2") {
        // The municipalities' archive holds the foreign countries too, under their "Z" codes.
        const bool estero = nome == "Unitesv2";
        colonna(vista, "Codice", "Codice", pds::comuni::CO_CODICE, TIPO_TESTO, 6);
        colonna(vista, "Comune", estero ? "Paese" : "Comune", pds::comuni::CO_NOME, TIPO_TESTO, 40);
        if (!estero) colonna(vista, "Prov", "Prov.", pds::comuni::CO_PROVINCIA, TIPO_TESTO, 4);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/base/comuni"));
        vista.ImpostaTitolo(estero ? "Paesi esteri" : "Comuni");
    } else if (nome == "lavcodv1" || nome == "lavcodv3") {
        // Up to November 2021 a worker's contract is the INPS code; from December 2021 the code
        // of the national contracts archive that the contract record carries.
        namespace cc = pds::codcontr;
        if (nome == "lavcodv1")
            colonneCodiciContratto(vista, cc::CC_CODICE, cc::CC_CODICE_UNIEMENS, "Dal 12/2021");
        else
            colonneCodiciContratto(vista, cc::CC_CODICE_UNIEMENS, cc::CC_CODICE, "Codice INPS");
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/lav/base/codcontr"));
        vista.ImpostaTitolo("Codici contratto");
    } else if (nome == "lavcnlv1") {
        namespace cn = pds::codcnel;
        colonnaTipo(vista, cn::CNEL_TREC);
        colonna(vista, "Codice", "Codice", cn::CNEL_COD, TIPO_TESTO, 6);
        colonna(vista, "Sostituto", "Codice successivo", cn::CNEL_SOSTITUTO, TIPO_TESTO, 6);
        colonna(vista, "Data", "Dal", cn::CNEL_DATA_SOSTITUTO, TIPO_DATA, 10);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/lav/base/codcnel"));
        vista.ImpostaTitolo("Contratti CNEL");
    } else if (nome == "lavclav1") {
        // The whole archive of the declaration's code tables, the table letter shown first.
        colonna(vista, "Tabella", "Tab.", pds::ctcla::CTCLA_TR, TIPO_TESTO, 4);
        colonnaCodice(vista, pds::ctcla::CTCLA_COD, pds::ctcla::CTCLA_DES, 60);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/lav/base/ctcla"));
        vista.ImpostaTitolo("Cittadinanza");
    } else if (nome == "lavclav8") {
        colonnaCodice(vista, pds::ctclacp::CTCLACP_COD, pds::ctclacp::CTCLACP_DES, 60);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/lav/base/ctclacp"));
        vista.ImpostaTitolo("Qualifica professionale");
    } else if (nome == "lavcfdv1" || nome == "lavfedv1") {
        // The union representation's contract codes and federations.
        const bool contratti = nome == "lavcfdv1";
        if (contratti) {
            colonnaTipo(vista, pds::codconf::CCF_TIPO);
            colonnaCodice(vista, pds::codconf::CCF_CODICE, pds::codconf::CCF_DESCRIZIONE, 60);
        } else {
            colonnaTipo(vista, pds::fedsind::FSI_TIPO);
            colonnaCodice(vista, pds::fedsind::FSI_CODICE, pds::fedsind::FSI_DESCRIZIONE, 60);
        }
        vista.ImpostaPercorsoArchivio(
            env::percorsoReale(contratti ? "/usr/lav/base/codconf" : "/usr/lav/base/fedsind"));
        vista.ImpostaTitolo(contratti ? "Codici contratto" : "Federazioni sindacali");
    } else if (nome == "pagrecv1") {
        // The recovery codes of the public-sector pension section, over the look-up's own
        // archive, which its caller names.
        colonnaTipo(vista, pds::codici_recupero::REC_TR);
        colonnaCodice(vista, pds::codici_recupero::REC_COD, pds::codici_recupero::REC_DESC, 80);
        vista.ImpostaTitolo("Codici recupero contributi per sgravi");
    } else if (nome == "lavqpro1") {
        // The professional qualifications of the wage-supplement events: kind "A" and the code.
        colonnaTipo(vista, pds::qualprof::QUALPROF_TIPO);
        colonna(vista, "Codice", "Codice", pds::qualprof::QUALPROF_CODICE, TIPO_TESTO, 12);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/lav/base/qualprof"));
        vista.ImpostaTitolo("Qualifica professionale");
    } else if (nome == "lavsinv1") {
        // The union codes of the payroll, with the code each is declared by in UniEmens.
        colonnaTipo(vista, pds::codsind::CS_TIPO);
        colonna(vista, "Codice", "Codice", pds::codsind::CS_SINDACATO, TIPO_TESTO, 6);
        colonna(vista, "Uniemens", "Codice UniEmens", pds::codsind::CS_CODICE_UNIEMENS, TIPO_TESTO,
                12);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/lav/base/codsind"));
        vista.ImpostaTitolo("Codici sindacali");
    } else if (nome == "lavtdmv1" || nome == "lavtdmv4") {
        // The public-sector code tables, one kind of row (fixed to the start key): by numeric
        // code, or, for the kinds of service, by the alphanumeric code of key 1.
        namespace td = pds::tabdma;
        colonnaTipo(vista, td::TBDMA_TREC);
        if (nome == "lavtdmv1") {
            colonna(vista, "Codice", "Codice", td::TBDMA_CODICE, TIPO_INTERO, 6);
        } else {
            vista.AggiungiColonna("Codice", "Codice", td::TBDMA_CODALFA.offset, TIPO_TESTO, 2, 6, 0,
                                  1, 1, 0, 1);
            vista.ImpostaChiave(1);
        }
        vista.AggiungiColonna("Descr", "Descrizione", td::TBDMA_DESCR.offset, TIPO_TESTO, 60, 60, 0,
                              1, 1, 0, 1);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/lav/base/tabdma"));
    } else if (nome == "lavtcqv1" || nome == "lavtcqv3") {
        // The public-sector contracts, or their qualifications with the contract's description
        // that the line filler writes after the record.
        namespace cq = pds::tabcqdma;
        colonnaTipo(vista, cq::TCQDMA_TR);
        colonna(vista, "Contratto", "Contratto", cq::TCQDMA_CODCO, TIPO_TESTO, 6);
        if (nome == "lavtcqv3") {
            colonna(vista, "Qualifica", "Qualifica", cq::TCQDMA_CODQU, TIPO_TESTO, 8);
            colonna(vista, "DescrContratto", "Descrizione contratto",
                    pds::righe_viste_codici::RV_DESCRIZIONE_CONTRATTO, TIPO_DESCRIZIONE, 30);
        }
        vista.AggiungiColonna("Descr", "Descrizione", cq::TCQDMA_DESCR.offset, TIPO_TESTO, 60, 60,
                              0, 1, 1, 0, 1);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/lav/base/tabcqdma"));
    } else if (nome == "unimagv1") {
        colonnaCodice(vista, pds::tmag::TMAGCORMAG, pds::tmag::TMAGDESCR1, 60);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/base/tmag"));
        vista.ImpostaTitolo("Maggiorazioni");
    } else if (nome == "lavcovv1") {
        // The complementary-pension forms: the code, then the form's kind as the line filler
        // describes it after the record.
        colonnaTipo(vista, pds::covip::TR);
        colonna(vista, "Codice", "Forma", pds::covip::COD, TIPO_INTERO, 6);
        colonna(vista, "Tipo", "Tipo forma", pds::righe_viste_codici::RV_TIPO_FORMA,
                TIPO_DESCRIZIONE, 32);
        vista.ImpostaPercorsoArchivio(env::percorsoReale("/usr/lav/base/covip"));
        vista.ImpostaTitolo("Forme pensionistiche complementari");
    } else {
        return false;
    }
    return true;
}

}  // namespace kal::ui
