/*
 * Defines the fixed sentences of the errand and bounty talk. A Latin o marks where the name of a
 * person or goods belongs, so a new sentence should not use that letter for anything else.
 */
#include "story/VTalk.h"

const std::string VTalk::already = "在下不是叫你去收服【o】吗？";
// The m marks the place where the villain is.
const std::string VTalk::newbadman = "近有恶人【o】在m为非作歹，请速去为民除害！";
const std::string VTalk::pause = "多谢，奸邪暂时已经除尽了，先歇息一下吧！";
const std::string VTalk::well = "本镇治安良好";
const std::string VTalk::cat = "本镇正在缉拿人犯【o】";
const std::string VTalk::hg = "看你红光满面，还是先去闻石川处领赏吧！";
const std::string VTalk::visitsb = "请速去拜见o";
const std::string VTalk::alvisit = "老夫不是说过请速去拜见o吗！";
const std::string VTalk::goforprize = "你完成了任务，去闻石川处领赏吧！";
const std::string VTalk::scgoods = "今天妾身正准备请人去找o,能否帮个忙？";
const std::string VTalk::alsc = "妾身还盼着您的o呢！";
const std::string VTalk::kill = "老夫夜观天象，o阳寿已尽，你去解决TA!";
const std::string VTalk::alkill = "老夫不是让你解决o吗？";
const std::string VTalk::godo = "努力吧，干活去吧！";
// These are surnames; LastName holds numerals as given names, which makes 64 pairs.
const std::string VTalk::FirstName[8] = {"赵", "钱", "孙", "李", "周", "吴", "郑", "王"};
const std::string VTalk::LastName[8] = {"一", "二", "三", "四", "五", "六", "七", "八"};
