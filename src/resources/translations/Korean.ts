<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>DAllKeysShowPage</source>
        <translation>DAllKeysShowPage</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>조합 키</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>일반 키</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>특수 키</translation>
    </message>
</context>
<context>
    <name>DAppllication</name>
    <message>
        <source>Another copy of the program is running but does not answer on its socket
%1
Close that copy (or end its process), then start the program again.</source>
        <translation>프로그램의 다른 사본이 실행 중이지만 소켓에서 응답하지 않습니다
%1
해당 사본을 닫은(또는 프로세스를 종료한) 후 프로그램을 다시 시작하세요.</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>99999 MS</source>
        <translation>99999 MS</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>关联：</source>
        <translation>연결：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>DCustomKeysPage</source>
        <translation>DCustomKeysPage</translation>
    </message>
    <message>
        <source>QFrame#frame_Bg01{border-radius:0px;}
QLabel#label, QLabel#label_2, QLabel#label_3{color: rgb(158, 158, 158); font: 75 12pt "微软雅黑";}
QFrame#frame_4{border: 3px solid rgb(46, 47, 80); border-radius: 8px;}</source>
        <translation>QFrame#frame_Bg01{border-radius:0px;}
QLabel#label, QLabel#label_2, QLabel#label_3{color: rgb(158, 158, 158); font: 75 12pt "微软雅黑";}
QFrame#frame_4{border: 3px solid rgb(46, 47, 80); border-radius: 8px;}</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>QToolButton{border-image: url(:/images/device/SwitchProfileDef.png);}
QToolButton:hover{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:pressed{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:checked{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:unchecked{border-image: url(:/images/device/SwitchProfileDef.png);}</source>
        <translation>QToolButton{border-image: url(:/images/device/SwitchProfileDef.png);}
QToolButton:hover{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:pressed{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:checked{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:unchecked{border-image: url(:/images/device/SwitchProfileDef.png);}</translation>
    </message>
    <message>
        <source>QToolButton{border-image: url(:/images/device/disableDef.png);}
QToolButton:hover{border-image: url(:/images/device/disableSel.png);}
QToolButton:pressed{border-image: url(:/images/device/disableSel.png);}
QToolButton:checked{border-image: url(:/images/device/disableSel.png);}
QToolButton:unchecked{border-image: url(:/images/device/disableDef.png);}</source>
        <translation>QToolButton{border-image: url(:/images/device/disableDef.png);}
QToolButton:hover{border-image: url(:/images/device/disableSel.png);}
QToolButton:pressed{border-image: url(:/images/device/disableSel.png);}
QToolButton:checked{border-image: url(:/images/device/disableSel.png);}
QToolButton:unchecked{border-image: url(:/images/device/disableDef.png);}</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>키 리매핑</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>조합 키</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>멀티미디어</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>고급 키</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>게임패드</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>애플리케이션 실행</translation>
    </message>
    <message>
        <source>KBLightAbout</source>
        <translation>KBLightAbout</translation>
    </message>
    <message>
        <source>SideLightAbout</source>
        <translation>SideLightAbout</translation>
    </message>
    <message>
        <source>KeyConfigFunction</source>
        <translation>KeyConfigFunction</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>기능:</translation>
    </message>
    <message>
        <source>QFrame#frame_Line{border: none; border-left: 1px solid rgb(52, 52, 86);}</source>
        <translation>QFrame#frame_Line{border: none; border-left: 1px solid rgb(52, 52, 86);}</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(52, 52, 86); border-radius: 8px;</source>
        <translation>color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(52, 52, 86); border-radius: 8px;</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>QPushButton{color: rgb(158, 158, 158); font: 75 10pt "微软雅黑"; border: 0px solid rgb(52, 52, 86); border-radius: 8px;}
QPushButton:hover{color: rgb(255, 143, 31);}
QPushButton:pressed{color: rgb(255, 143, 31);}
QPushButton:checked{color: rgb(255, 143, 31);}
QPushButton:unchecked{color: rgb(158, 158, 158);}</source>
        <translation>QPushButton{color: rgb(158, 158, 158); font: 75 10pt "微软雅黑"; border: 0px solid rgb(52, 52, 86); border-radius: 8px;}
QPushButton:hover{color: rgb(255, 143, 31);}
QPushButton:pressed{color: rgb(255, 143, 31);}
QPushButton:checked{color: rgb(255, 143, 31);}
QPushButton:unchecked{color: rgb(158, 158, 158);}</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>기본 레이어</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN 레이어</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>로딩 중</translation>
    </message>
    <message>
        <source>QPushButton{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(52, 52, 86); border-radius: 8px;}
QPushButton:hover{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(255, 143, 31); border-radius: 8px;}
QPushButton:pressed{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(255, 143, 31); border-radius: 8px;}</source>
        <translation>QPushButton{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(52, 52, 86); border-radius: 8px;}
QPushButton:hover{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(255, 143, 31); border-radius: 8px;}
QPushButton:pressed{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(255, 143, 31); border-radius: 8px;}</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>프로필 전환</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>키 설정</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>키보드 조명</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>앰비언트 조명</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>작업이 완료되었습니다</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>텍스트가 비어 있어 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>먼저 키를 하나 선택하세요</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>작업에 실패했습니다</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Custom Light Item</source>
        <translation>사용자 지정 조명 항목</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>DDeviceListItem</source>
        <translation>DDeviceListItem</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>FL</translation>
    </message>
    <message>
        <source>VELKAN888</source>
        <translation>VELKAN888</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>DDevicePage</source>
        <translation>DDevicePage</translation>
    </message>
    <message>
        <source>产品列表</source>
        <translation>제품 목록</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>키 사용자 지정</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>트리거 설정</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>조명 설정</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>고급 키</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>www.velkan.example</source>
        <translation>www.velkan.example</translation>
    </message>
    <message>
        <source>测试按键</source>
        <translation>키 테스트</translation>
    </message>
    <message>
        <source>切换主模式</source>
        <translation>메인 모드 전환</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>장치가 연결되지 않았습니다</translation>
    </message>
    <message>
        <source>电量显示</source>
        <translation>배터리 잔량 표시</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoItem</name>
    <message>
        <source>DFirwareInfoItem</source>
        <translation>DFirwareInfoItem</translation>
    </message>
    <message>
        <source>#frame{border: none; border-bottom: 1px solid rgb(50, 50, 50);}</source>
        <translation>#frame{border: none; border-bottom: 1px solid rgb(50, 50, 50);}</translation>
    </message>
    <message>
        <source>color: rgb(225, 225, 225); font-weight: 75; font-size: 12pt; font-family: "Microsoft YaHei";</source>
        <translation>color: rgb(225, 225, 225); font-weight: 75; font-size: 12pt; font-family: "Microsoft YaHei";</translation>
    </message>
    <message>
        <source>VKS32-04KBVELKAN,VK61SRV main board</source>
        <translation>VKS32-04KBVELKAN,VK61SRV 메인보드</translation>
    </message>
    <message>
        <source>Mar 26 2020,20:50:50</source>
        <translation>Mar 26 2020,20:50:50</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>DFirwareInfoShow</source>
        <translation>DFirwareInfoShow</translation>
    </message>
    <message>
        <source>#frame_26{border: none; border-bottom: 2px solid #323232; background-color: rgb(32, 32, 55);}
QLabel#label_10{color: rgb(165, 165, 165); font-weight: 75; font-size: 12pt; font-family: "Microsoft YaHei";}</source>
        <translation>#frame_26{border: none; border-bottom: 2px solid #323232; background-color: rgb(32, 32, 55);}
QLabel#label_10{color: rgb(165, 165, 165); font-weight: 75; font-size: 12pt; font-family: "Microsoft YaHei";}</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>펌웨어 정보</translation>
    </message>
    <message>
        <source>#frame_2{border: none; border-top: 2px solid rgb(50, 50, 50);}</source>
        <translation>#frame_2{border: none; border-top: 2px solid rgb(50, 50, 50);}</translation>
    </message>
    <message>
        <source>QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}
QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px;}
QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}
QScrollBar::add-page:vertical{background: rgb(32, 32, 55); border-radius: 4px;}</source>
        <translation>QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}
QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px;}
QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}
QScrollBar::add-page:vertical{background: rgb(32, 32, 55); border-radius: 4px;}</translation>
    </message>
    <message>
        <source>#scrollAreaWidgetContents_2{background-color: rgb(32, 32, 55);}</source>
        <translation>#scrollAreaWidgetContents_2{background-color: rgb(32, 32, 55);}</translation>
    </message>
</context>
<context>
    <name>DGamePadView</name>
    <message>
        <source>DGamePadView</source>
        <translation>DGamePadView</translation>
    </message>
    <message>
        <source>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QFrame#frame_LineBg01{
	background-color: rgb(243, 143, 143);
}
QFrame#frame_LineBg02{
	background-color: rgb(243, 143, 143);
}
QToolButton{
	min-width:30px;
	min-height:30px;
	max-width:30px;
	max-height:30px;
	border: 2px solid rgb(52, 52, 86);
	border-radius:3px;
}
QToolButton:hover{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
QToolButton:pressed{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
QToolButton::unchecked{
	border: 2px solid rgb(52, 52, 86);
	border-radius:3px;
}
QToolButton::checked{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
</source>
        <translation>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QFrame#frame_LineBg01{
	background-color: rgb(243, 143, 143);
}
QFrame#frame_LineBg02{
	background-color: rgb(243, 143, 143);
}
QToolButton{
	min-width:30px;
	min-height:30px;
	max-width:30px;
	max-height:30px;
	border: 2px solid rgb(52, 52, 86);
	border-radius:3px;
}
QToolButton:hover{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
QToolButton:pressed{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
QToolButton::unchecked{
	border: 2px solid rgb(52, 52, 86);
	border-radius:3px;
}
QToolButton::checked{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>29</source>
        <translation>29</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>31</source>
        <translation>31</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>DKeyCalibrationExplainDia</source>
        <translation>DKeyCalibrationExplainDia</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>DKeyConfigFunctionPage</name>
    <message>
        <source>DKeyConfigFunctionPage</source>
        <translation>DKeyConfigFunctionPage</translation>
    </message>
    <message>
        <source>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</source>
        <translation>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>키 설정</translation>
    </message>
    <message>
        <source>Switch loop</source>
        <translation>순환 전환</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Win 키 잠금</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Win 키 잠금 해제</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>키보드 잠금</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>배터리 잔량 확인</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>기본 레이어</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN 레이어</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1 레이어</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>USB 전환</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>2.4G 전환</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>Bluetooth 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>Bluetooth 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>Bluetooth 3</translation>
    </message>
</context>
<context>
    <name>DKeyboardLightCustomEventPage</name>
    <message>
        <source>DKeyboardLightCustomEventPage</source>
        <translation>DKeyboardLightCustomEventPage</translation>
    </message>
    <message>
        <source>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</source>
        <translation>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>키보드 조명</translation>
    </message>
    <message>
        <source>QScrollArea{ background-color: rgb(26, 27, 49); }
QWidget#scrollAreaWidgetContents{ background-color: rgb(26, 27, 49); }</source>
        <translation>QScrollArea{ background-color: rgb(26, 27, 49); }
QWidget#scrollAreaWidgetContents{ background-color: rgb(26, 27, 49); }</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>전체 조명</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>인터랙티브 조명</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>모든 조명</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>밝기 +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>밝기 -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>속도 +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>속도 -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>방향 +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>방향 -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>방향 순환</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>풀 컬러로 전환</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>상단 색상 변경</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>하단 색상 변경</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>모두 끄기</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>백라이트 끄기</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>백라이트 정지</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>조명 녹화</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>사용자 지정 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>사용자 지정 2</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>DLightsConfigPage</source>
        <translation>DLightsConfigPage</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>네온</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>호흡</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>웨이브</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>반짝임</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>레이더</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>자동 리플</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>줄무늬</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>오로라</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>리플</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>반응형</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>크로스</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>불꽃놀이</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>속도 반응</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>음악 리듬</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>사용자 지정 LED</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>충돌</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>속도:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>방향:</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>조명 모드</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>풀 컬러</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>상단 색상</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>하단 색상</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>사용자 지정 조명</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Macro01</source>
        <translation>Macro01</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>할당</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>DMacroPage</source>
        <translation>DMacroPage</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>매크로 녹화</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>매크로 그룹</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>지연 설정</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>지연 없음</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>지연 시간 녹화</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>기본 지연</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>이벤트 목록</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>녹화 내용이 없습니다</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 MS</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>이벤트 삽입</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>뒤에 이벤트 삽입</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>앞에 이벤트 삽입</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>키보드 이벤트</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>마우스 이벤트</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>키를 입력하세요</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>지연 시간을 입력하세요</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>키 누르기</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>매크로 그룹 녹화가 완료되면 "XXXXX-&gt;XXXXX"에서 할당을 완료하세요.</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>DMainWidget</source>
        <translation>DMainWidget</translation>
    </message>
    <message>
        <source>VELKAN V2.0</source>
        <translation>VELKAN V2.0</translation>
    </message>
    <message>
        <source>HID</source>
        <translation>HID</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>V1.0.0.0.1</source>
        <translation>V1.0.0.0.1</translation>
    </message>
</context>
<context>
    <name>DOnboardDownloader</name>
    <message>
        <source>key %1</source>
        <translation>%1 키</translation>
    </message>
    <message>
        <source>Snap Tap pair %1</source>
        <translation>Snap Tap 쌍 %1</translation>
    </message>
    <message>
        <source>Snap Tap pairs %1 to %2</source>
        <translation>Snap Tap 쌍 %1~%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>a list of items, then how many more there are</comment>
        <translation>
            <numerusform>%1 외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Not written to the keyboard: %1. Everything else was written.</source>
        <translation>키보드에 기록되지 않음: %1. 나머지는 모두 기록되었습니다.</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>DPerformancePage</source>
        <translation>DPerformancePage</translation>
    </message>
    <message>
        <source>QLabel#label,QLabel#label_2,QLabel#label_5,QLabel#label_6{color:rgb(158,158,158);font: 75 12pt "微软雅黑";}
QLabel#label_3,QLabel#label_4{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox,QCheckBox:unchecked{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox:checked{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox::indicator{width:13px;height:13px;}
QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}
QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}
QPushButton{color:rgb(255,143,31);font: 75 11pt "微软雅黑";border:3px solid rgb(52,52,86);border-radius:8px;}
QPushButton:hover{border:3px solid rgb(255,143,31);}
QFrame#frame_Left,QFrame#frame_Center,QFrame#frame_GamePad{border:3px solid rgb(46,47,80);border-radius:8px;}
QLineEdit{color:rgb(175,175,175);font: 75 10pt "微软雅黑";background-color:rgb(26,27,49);border:1px solid rgb(175,175,175);border-radius:4px;}
QLineEdit:hover,QLineEdit:pressed{border:1px solid rgb(255,143,31);}</source>
        <translation>QLabel#label,QLabel#label_2,QLabel#label_5,QLabel#label_6{color:rgb(158,158,158);font: 75 12pt "微软雅黑";}
QLabel#label_3,QLabel#label_4{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox,QCheckBox:unchecked{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox:checked{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox::indicator{width:13px;height:13px;}
QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}
QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}
QPushButton{color:rgb(255,143,31);font: 75 11pt "微软雅黑";border:3px solid rgb(52,52,86);border-radius:8px;}
QPushButton:hover{border:3px solid rgb(255,143,31);}
QFrame#frame_Left,QFrame#frame_Center,QFrame#frame_GamePad{border:3px solid rgb(46,47,80);border-radius:8px;}
QLineEdit{color:rgb(175,175,175);font: 75 10pt "微软雅黑";background-color:rgb(26,27,49);border:1px solid rgb(175,175,175);border-radius:4px;}
QLineEdit:hover,QLineEdit:pressed{border:1px solid rgb(255,143,31);}</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Win 잠금 사용 시:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows 키 비활성화</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB 비활성화</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB 비활성화</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4 비활성화</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>조명 절전 모드:</translation>
    </message>
    <message>
        <source>666</source>
        <translation>666</translation>
    </message>
    <message>
        <source>0~60000</source>
        <translation>0~60000</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>키보드 절전 모드:</translation>
    </message>
    <message>
        <source>333</source>
        <translation>333</translation>
    </message>
    <message>
        <source>5~1000</source>
        <translation>5~1000</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>절전 안 함</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>QRadioButton,QRadioButton:unchecked{color:rgb(175,175,175);font: 75 10pt "微软雅黑";min-height:18px;}
QRadioButton:checked{color:rgb(255,143,31);}
QRadioButton::indicator:checked{background:rgb(255,143,31);border-radius:6px;border:2px solid rgb(240,240,255);}</source>
        <translation>QRadioButton,QRadioButton:unchecked{color:rgb(175,175,175);font: 75 10pt "微软雅黑";min-height:18px;}
QRadioButton:checked{color:rgb(255,143,31);}
QRadioButton::indicator:checked{background:rgb(255,143,31);border-radius:6px;border:2px solid rgb(240,240,255);}</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>게임패드 모드:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>키보드 속성</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>현재 프로필 초기화</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>DProfileMenuToolWidget</source>
        <translation>DProfileMenuToolWidget</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>이름 변경</translation>
    </message>
</context>
<context>
    <name>DSeniorKeyEventListItem</name>
    <message>
        <source>DSeniorKeyEventListItem</source>
        <translation>DSeniorKeyEventListItem</translation>
    </message>
    <message>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysBindingPage</name>
    <message>
        <source>DSeniorKeysBindingPage</source>
        <translation>DSeniorKeysBindingPage</translation>
    </message>
    <message>
        <source>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
</source>
        <translation>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>고급 키</translation>
    </message>
    <message>
        <source>QComboBox{
	background-color: rgb(26, 27, 49);
	border: 1px solid rgb(209, 209, 209);
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	border-radius: 4px;
	padding-left: 5px;
}
QComboBox:hover{
	border: 1px solid rgb(255, 143, 31);
}
QComboBox QAbstractItemView::item{
	height: 40px;
}
QComboBox::down-arrow{
	width: 14px;
	height: 14px;
	image: url(:/images/publicIco/comboxDef.png);
}
QComboBox::down-arrow:on{
	image: url(:/images/publicIco/comboxSel.png);
}
QComboBox::drop-down{
	width: 20px;
	right: 3px;
	border: none;
	background: transparent;
	subcontrol-position: top right;
}
</source>
        <translation>QComboBox{
	background-color: rgb(26, 27, 49);
	border: 1px solid rgb(209, 209, 209);
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	border-radius: 4px;
	padding-left: 5px;
}
QComboBox:hover{
	border: 1px solid rgb(255, 143, 31);
}
QComboBox QAbstractItemView::item{
	height: 40px;
}
QComboBox::down-arrow{
	width: 14px;
	height: 14px;
	image: url(:/images/publicIco/comboxDef.png);
}
QComboBox::down-arrow:on{
	image: url(:/images/publicIco/comboxSel.png);
}
QComboBox::drop-down{
	width: 20px;
	right: 3px;
	border: none;
	background: transparent;
	subcontrol-position: top right;
}
</translation>
    </message>
    <message>
        <source>QPushButton{
	color: rgb(255, 143, 31);
	font: 75 11pt "微软雅黑";
	border: 3px solid rgb(52, 52, 86);
	border-radius: 8px;
}
QPushButton:hover{
	border: 3px solid rgb(255, 143, 31);
}
QPushButton:pressed{
	border: 3px solid rgb(255, 143, 31);
}
</source>
        <translation>QPushButton{
	color: rgb(255, 143, 31);
	font: 75 11pt "微软雅黑";
	border: 3px solid rgb(52, 52, 86);
	border-radius: 8px;
}
QPushButton:hover{
	border: 3px solid rgb(255, 143, 31);
}
QPushButton:pressed{
	border: 3px solid rgb(255, 143, 31);
}
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>DSeniorKeysPage</source>
        <translation>DSeniorKeysPage</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>고급 키</translation>
    </message>
    <message>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <source>MT</source>
        <translation>MT</translation>
    </message>
    <message>
        <source>TGL</source>
        <translation>TGL</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>1.0mm</source>
        <translation>1.0mm</translation>
    </message>
    <message>
        <source>2.0mm</source>
        <translation>2.0mm</translation>
    </message>
    <message>
        <source>3.0mm</source>
        <translation>3.0mm</translation>
    </message>
    <message>
        <source>4.0mm</source>
        <translation>4.0mm</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>이 키에는 두 가지 기능이 있습니다: 길게 누를 때의 기능과 클릭할 때의 기능입니다.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>길게 누르기</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>홀드 시간</translation>
    </message>
    <message>
        <source>1000MS</source>
        <translation>1000MS</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>이 키를 클릭하면 연속 트리거를 켜거나 끕니다.</translation>
    </message>
    <message>
        <source>10/40</source>
        <translation>10/40</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>고급 키가 없습니다</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>단일 키</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>조합 키</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>고급 키 설정이 완료되면 "XXXXX-&gt;XXXXX"에서 할당을 완료하세요.</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <source>DSeniorKeysRecordExplainDia</source>
        <translation>DSeniorKeysRecordExplainDia</translation>
    </message>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration; 
When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>"단일 키"를 선택한 경우 키를 클릭하기만 하면 키 설정이 완료됩니다. 
"조합 키"를 선택한 경우 조합 키를 하나 이상, 다른 키를 하나 선택해야 조합 키 입력이 완료됩니다(예: L_Shift+A 또는 L_Shift+L_Ctrl+A).</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>DSettingsDia</source>
        <translation>DSettingsDia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>시스템 시작 시 애플리케이션 실행(최소화)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>닫을 때 트레이로 최소화</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>펌웨어 업데이트 확인</translation>
    </message>
    <message>
        <source>Velkan Shop Link</source>
        <translation>Velkan 스토어 링크</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>피드백 보내기</translation>
    </message>
    <message>
        <source>Velkan</source>
        <translation>Velkan</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Velkan Peripherals Co., Ltd.</source>
        <translation>Velkan Peripherals Co., Ltd.</translation>
    </message>
    <message>
        <source>V_2022.07.14.0001</source>
        <translation>V_2022.07.14.0001</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>https://www.velkan.example</source>
        <translation>https://www.velkan.example</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>블루</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>핑크</translation>
    </message>
    <message>
        <source>&lt;span style="font-family:%3; font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration: underline; color:%2;"&gt;%1&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;span style="font-family:%3; font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration: underline; color:%2;"&gt;%1&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DSideLightCustomEventPage</name>
    <message>
        <source>DSideLightCustomEventPage</source>
        <translation>DSideLightCustomEventPage</translation>
    </message>
    <message>
        <source>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</source>
        <translation>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>앰비언트 조명</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>전체 조명</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>인터랙티브 조명</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>모든 조명</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>밝기 +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>밝기 -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>속도 +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>속도 -</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>풀 컬러로 전환</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>상단 색상 변경</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>하단 색상 변경</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>사이드 조명 끄기</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>사이드 조명 정지</translation>
    </message>
</context>
<context>
    <name>DSnapTapEventListItem</name>
    <message>
        <source>DSnapTapEventListItem</source>
        <translation>DSnapTapEventListItem</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>스냅</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>DSnapTapPage</name>
    <message>
        <source>DSnapTapPage</source>
        <translation>DSnapTapPage</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message>
        <source>R_Shift</source>
        <translation>R_Shift</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>Select 2 keys from your keboard or the preview below to assign Snap Tap.
Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>키보드나 아래 미리 보기에서 키 2개를 선택해 Snap Tap을 할당하세요.
Snap Tap은 선택한 두 키를 감시하고 설정에 따라 작동시킵니다.</translation>
    </message>
    <message>
        <source>KEY1</source>
        <translation>KEY1</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>KEY2</source>
        <translation>KEY2</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>0/20</source>
        <translation>0/20</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>고급 키가 없습니다</translation>
    </message>
    <message>
        <source>Snap Tap is empty</source>
        <translation>설정된 Snap Tap이 없습니다</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>현재 키보드의 모든 키</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>고급 키 설정이 완료되면 "XXXXX-&gt;XXXXX"에서 할당을 완료하세요.</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>장치에 저장</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>한/영</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>K14</source>
        <translation>K14</translation>
    </message>
    <message>
        <source>K45</source>
        <translation>K45</translation>
    </message>
    <message>
        <source>K56</source>
        <translation>K56</translation>
    </message>
    <message>
        <source>K131</source>
        <translation>K131</translation>
    </message>
    <message>
        <source>K132</source>
        <translation>K132</translation>
    </message>
    <message>
        <source>K133</source>
        <translation>K133</translation>
    </message>
</context>
<context>
    <name>DStrokeConfigView</name>
    <message>
        <source>DStrokeConfigView</source>
        <translation>DStrokeConfigView</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>DKS 동작의 트리거 지점</translation>
    </message>
    <message>
        <source>4.0mm</source>
        <translation>4.0mm</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>DTriggerSettingPage</source>
        <translation>DTriggerSettingPage</translation>
    </message>
    <message>
        <source>QFrame#frame_AAA{border:3px solid rgb(52,52,86);border-radius:8px;}
QLabel#label,QLabel#label_2,QLabel#label_3,QLabel#label_4,QLabel#label_5,QLabel#label_QuickExplain,QLabel#label_SecondExplain,QLabel#label_6,QLabel#label_7{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QLabel#label_AntiShake,QLabel#label_Rate,QLabel#label_Journey3,QLabel#label_PressJourneySecond4,QLabel#label_ReleaseJourneySecond5{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox,QCheckBox:unchecked{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox:checked{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox::indicator{width:13px;height:13px;}
QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}
QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}
QPushButton{color:rgb(205,205,205);font: 75 11pt "微软雅黑";border:2px solid rgb(52,52,86);border-radius:8px;}
QPushButton:hover{border:2px solid rgb(255,143,31);}
QPushButton:pressed{color:rgb(255,143,31);border:2px solid rgb(255,143,31);}</source>
        <translation>QFrame#frame_AAA{border:3px solid rgb(52,52,86);border-radius:8px;}
QLabel#label,QLabel#label_2,QLabel#label_3,QLabel#label_4,QLabel#label_5,QLabel#label_QuickExplain,QLabel#label_SecondExplain,QLabel#label_6,QLabel#label_7{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QLabel#label_AntiShake,QLabel#label_Rate,QLabel#label_Journey3,QLabel#label_PressJourneySecond4,QLabel#label_ReleaseJourneySecond5{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox,QCheckBox:unchecked{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox:checked{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox::indicator{width:13px;height:13px;}
QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}
QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}
QPushButton{color:rgb(205,205,205);font: 75 11pt "微软雅黑";border:2px solid rgb(52,52,86);border-radius:8px;}
QPushButton:hover{border:2px solid rgb(255,143,31);}
QPushButton:pressed{color:rgb(255,143,31);border:2px solid rgb(255,143,31);}</translation>
    </message>
    <message>
        <source>QWidget#widget_TriggerKeyBg{border-image: url(:/images/triggerBg.png);}</source>
        <translation>QWidget#widget_TriggerKeyBg{border-image: url(:/images/triggerBg.png);}</translation>
    </message>
    <message>
        <source>QToolButton{border:0px solid rgb(185,185,185);border-radius:6px;}
QToolButton:hover{}</source>
        <translation>QToolButton{border:0px solid rgb(185,185,185);border-radius:6px;}
QToolButton:hover{}</translation>
    </message>
    <message>
        <source>border-image: url(:/images/publicIco/question.png);</source>
        <translation>border-image: url(:/images/publicIco/question.png);</translation>
    </message>
    <message>
        <source>QFrame#frame_0001{border:0px solid rgb(0,255,255);border-radius:0px;}</source>
        <translation>QFrame#frame_0001{border:0px solid rgb(0,255,255);border-radius:0px;}</translation>
    </message>
    <message>
        <source>QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}
QScrollBar::handle:vertical{background:rgb(75,75,111);min-height:20px;border-radius:2px;}
QScrollBar::handle:vertical:hover{background:rgb(255,143,31);}
QScrollBar::add-line:vertical{height:0px;subcontrol-position:bottom;subcontrol-origin:margin;}
QScrollBar::sub-line:vertical{height:0px;subcontrol-position:top;subcontrol-origin:margin;}
QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(52,52,86);border-radius:2px;}</source>
        <translation>QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}
QScrollBar::handle:vertical{background:rgb(75,75,111);min-height:20px;border-radius:2px;}
QScrollBar::handle:vertical:hover{background:rgb(255,143,31);}
QScrollBar::add-line:vertical{height:0px;subcontrol-position:bottom;subcontrol-origin:margin;}
QScrollBar::sub-line:vertical{height:0px;subcontrol-position:top;subcontrol-origin:margin;}
QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(52,52,86);border-radius:2px;}</translation>
    </message>
    <message>
        <source>QWidget#scrollAreaWidgetContents{background-color: rgb(26, 27, 49);}</source>
        <translation>QWidget#scrollAreaWidgetContents{background-color: rgb(26, 27, 49);}</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>래피드 트리거</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>키를 누르고 떼는 방식에 맞춰 트리거 스트로크와 리셋 스트로크를 조정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>2차 감도</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>래피드 트리거의 누르기(트리거)와 떼기(리셋) 스트로크 값을 각각 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:6px;left:0px;right:0px;border:0px;border-radius:3px;background:rgba(255,196,123,1);}
QSlider::handle:horizontal{width:16px;height:16px;margin-top:-5px;margin-left:0px;margin-bottom:-5px;margin-right:0px;border-image:url(:/images/DKS/slider.png);}
QSlider::sub-page:horizontal{border-radius:3px;background:rgba(255,143,31,1);}</source>
        <translation>QSlider::groove:horizontal{height:6px;left:0px;right:0px;border:0px;border-radius:3px;background:rgba(255,196,123,1);}
QSlider::handle:horizontal{width:16px;height:16px;margin-top:-5px;margin-left:0px;margin-bottom:-5px;margin-right:0px;border-image:url(:/images/DKS/slider.png);}
QSlider::sub-page:horizontal{border-radius:3px;background:rgba(255,143,31,1);}</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>누르기/떼기</translation>
    </message>
    <message>
        <source>0.1mm</source>
        <translation>0.1mm</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>누르기</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>떼기</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>디바운스</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>누름 강도 추적</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>복귀 속도</translation>
    </message>
    <message>
        <source>1K</source>
        <translation>1K</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>캘리브레이션 모드 진입</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>캘리브레이션 시작</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>전체 키 캘리브레이션</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>키 캘리브레이션</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>리셋 감도</translation>
    </message>
</context>
<context>
    <name>DUpdateAppInfromDia</name>
    <message>
        <source>DUpdateAppInfromDia</source>
        <translation>DUpdateAppInfromDia</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>새 버전의 앱이 있습니다. 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>다운로드 진행률:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>V1.00.00</source>
        <translation>V1.00.00</translation>
    </message>
    <message>
        <source>V1.00.11</source>
        <translation>V1.00.11</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>로딩 중...</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>DUpdateFirmwareDia</source>
        <translation>DUpdateFirmwareDia</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}QPushButton:hover{border-image: url(:/images/mainpage/closeWindowSel.png);}QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}</source>
        <translation>QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}QPushButton:hover{border-image: url(:/images/mainpage/closeWindowSel.png);}QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>DVirtualKeyboardTool</source>
        <translation>DVirtualKeyboardTool</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>가상 키보드</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>프로그램 종료</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>충돌이 발생하여 소프트웨어를 실행할 수 없습니다!</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>볼륨 +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>볼륨 -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시정지</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>미디어 플레이어</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>화면 밝기+</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>화면 밝기-</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>마우스 왼쪽 버튼</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>마우스 가운데 버튼</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>마우스 오른쪽 버튼</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>스나이퍼 키</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>창 전환</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>바탕 화면 표시</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>컴퓨터 잠금</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>키보드 잠금</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Win 키 잠금/해제</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Win 키 잠금</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Win 키 잠금 해제</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>기본 레이어</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN 레이어</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1 레이어</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>배터리 잔량 확인</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>Bluetooth 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>Bluetooth 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>Bluetooth 3</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>2.4G 전환</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>USB 전환</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>전체 조명</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>인터랙티브 조명</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>모든 조명</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>밝기 +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>밝기 -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>속도 +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>속도 -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>방향 +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>방향 -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>방향 순환</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>풀 컬러로 전환</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>상단 색상 변경</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>하단 색상 변경</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>사용자 지정 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>사용자 지정 2</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>모두 끄기</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>백라이트 끄기</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>백라이트 정지</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>조명 녹화</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>사이드 조명 끄기</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>사이드 조명 정지</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>X축 왼쪽</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>X축 오른쪽</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Y축 위</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Y축 아래</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Z축 앞</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Z축 뒤</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Z 회전 앞</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Z 회전 뒤</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>X 회전 왼쪽</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>X 회전 오른쪽</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Y 회전 위</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Y 회전 아래</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>스로틀</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>엘리베이터</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>액셀</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>러더</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>트리거 버튼</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>버튼 %1</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>위쪽 화살표</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>아래쪽 화살표</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>왼쪽 화살표</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>오른쪽 화살표</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>왼쪽 스틱 위</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>왼쪽 스틱 아래</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>왼쪽 스틱 왼쪽</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>왼쪽 스틱 오른쪽</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>오른쪽 스틱 위</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>오른쪽 스틱 아래</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>오른쪽 스틱 왼쪽</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>오른쪽 스틱 오른쪽</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>왼쪽 트리거</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>오른쪽 트리거</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>A 버튼</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>B 버튼</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>X 버튼</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Y 버튼</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Menu Button</source>
        <translation>메뉴 버튼</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>왼쪽 스틱 누르기</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>오른쪽 스틱 누르기</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>왼쪽 범퍼</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>오른쪽 범퍼</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>키 리매핑</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>조합 키</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>멀티미디어</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>프로필 전환</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>애플리케이션 실행</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>키 설정</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>고급 키</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>게임패드</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>키보드 조명</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>앰비언트 조명</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>작업이 완료되었습니다</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>작업에 실패했습니다</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>먼저 키를 하나 선택하세요</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>먼저 키 캘리브레이션 모드로 전환하세요</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>키 캘리브레이션이 완료되었습니다</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>키 캘리브레이션 진행 중</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>키 캘리브레이션에 실패했습니다</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>장치 목록</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>장치가 연결되지 않았습니다</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>모든 키를 누르세요</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>전체 키 캘리브레이션 중...</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>게임패드 비활성화</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>게임패드 Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>게임패드 클래식</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>키 사용자 지정</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>트리거 설정</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>조명 설정</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>QMRX</source>
        <translation>QMRX</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>키 캘리브레이션 중입니다. 잠시 기다려 주세요</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>장치가 켜졌습니다</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>장치가 오프라인 상태입니다</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>장치를 열지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>프로필 개수가 최대치에 도달했습니다</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>생성에 실패했습니다. 인덱스 노드가 이미 존재합니다. 확인하세요</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>프로필을 생성했습니다</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>프로필은 최소 하나 이상 있어야 합니다</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>프로필을 삭제했습니다</translation>
    </message>
    <message>
        <source>Profile name can't empty</source>
        <translation>프로필 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>프로필 정보를 변경했습니다</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>먼저 저장 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>이 인덱스 노드가 존재하지 않습니다</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>프로필을 내보냈습니다</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>프로필 내보내기에 실패했습니다</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>프로필 파일 열기</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>프로필 파일(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>먼저 가져올 파일을 선택하세요</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>프로필을 가져왔습니다</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>프로필 가져오기에 실패했습니다</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>현재 프로필을 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>조명 절전 시간은 키보드 절전 시간보다 길 수 없습니다</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>키보드 절전 모드 진입 시간이 너무 짧습니다</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>절전 시간을 설정했습니다</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>절전 시간 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>장치가 다시 시작되니 주의하세요!</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>설정을 다운로드했습니다</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>설정 다운로드에 실패했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>최소화(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>최대화(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>종료(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>시스템 시작 시 애플리케이션 실행(최소화)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>닫을 때 트레이로 최소화</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>펌웨어 업데이트 확인</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>업그레이드할 수 있는 장치가 없습니다</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>새 버전이 없습니다</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>네트워크에 문제가 있습니다. 확인하세요</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>설정했습니다</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Successfully saved QMRX configuration</source>
        <translation>QMRX 설정을 저장했습니다</translation>
    </message>
    <message>
        <source>Failed to save QMRX configuration, please try again</source>
        <translation>QMRX 설정을 저장하지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>펌웨어 정보</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>매크로 녹화</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>매크로 그룹</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>지연 설정</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>지연 시간 녹화</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>지연 없음</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>기본 지연</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>이벤트 목록</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>녹화 내용이 없습니다</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>이벤트 삽입</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>뒤에 이벤트 삽입</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>앞에 이벤트 삽입</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>키보드 이벤트</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>마우스 이벤트</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>키 누르기</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>키를 입력하세요</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>매크로 그룹 녹화가 완료되면</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>에서 할당을 완료하세요.</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>매크로 파일(*.xml)</translation>
    </message>
    <message>
        <source>Saving the macro failed</source>
        <translation>매크로 저장에 실패했습니다</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>매크로 녹화 중지</translation>
    </message>
    <message>
        <source>Recording is not available</source>
        <translation>녹화할 수 없습니다</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>매크로 녹화 시작</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>녹화 가능한 이벤트 수가 한도에 도달했습니다</translation>
    </message>
    <message>
        <source>The macro file cannot be read</source>
        <translation>매크로 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>매크로를 추가했습니다</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>매크로를 삭제했습니다</translation>
    </message>
    <message>
        <source>Macro name can't be empty</source>
        <translation>매크로 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>매크로 이름을 변경했습니다</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>먼저 매크로를 선택하세요</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>매크로 녹화 내용을 지웠습니다</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>먼저 위치를 선택하세요</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>삽입했습니다</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>수정했습니다</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>매크로 내보내기에 실패했습니다</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>매크로를 내보냈습니다</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>매크로 파일 열기</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>매크로 가져오기에 실패했습니다</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>매크로를 가져왔습니다</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>이 키로 리매핑하시겠습니까?</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>키를 입력하시겠습니까?</translation>
    </message>
    <message>
        <source>Assign Profile</source>
        <translation>프로필 할당</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>마우스 키</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>버튼 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>버튼 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>버튼 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>버튼 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>버튼 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>버튼 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>버튼 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>버튼 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>버튼 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>버튼 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>버튼 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>버튼 12</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Select App</source>
        <translation>앱 선택</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>애플리케이션이 있는 경로를 선택하세요</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>애플리케이션 선택</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>텍스트 입력...</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>재생 방식</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>한 번 재생</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>여러 번 재생</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>연속 재생 켜기/끄기</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>할당된 키를 누르는 동안 재생</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>재생 횟수</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>재생 횟수 1,2,3...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>매크로 할당</translation>
    </message>
    <message>
        <source>Light Press</source>
        <translation>살짝 누르기</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>세게 누르기</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>키 캘리브레이션 중...</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>키를 누르세요</translation>
    </message>
    <message>
        <source>Settings cannot be saved: the folder %1 is not writable</source>
        <translation>설정을 저장할 수 없습니다: %1 폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>네온</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>호흡</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>웨이브</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>반짝임</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>스네이크</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>레이더</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>자동 리플</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>줄무늬</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>오로라</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>리플</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>반응형</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>크로스</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>불꽃놀이</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>속도 반응</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>음악 리듬</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>충돌</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>속도:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>방향:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>풀 컬러</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>상단 색상</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>하단 색상</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>사용자 지정 조명</translation>
    </message>
    <message>
        <source>The light settings could not be saved</source>
        <translation>조명 설정을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>이 장치에는 앰비언트 조명이 없습니다</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>키보드/앰비언트</translation>
    </message>
    <message>
        <source>Custom light name can't be empty</source>
        <translation>사용자 지정 조명 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>사용자 지정 조명 이름을 변경했습니다</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>사용자 지정 조명 이름 변경에 실패했습니다</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>사용자 지정 조명을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1.먼저 키 캘리브레이션 모드로 전환합니다.</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2.키를 하나 선택합니다.</translation>
    </message>
    <message>
        <source>3.Clicked "Start calibration";</source>
        <translation>3."캘리브레이션 시작"을 클릭합니다.</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4.선택한 키를 누릅니다.</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5.키 캘리브레이션 결과가 표시됩니다.</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>활성화하면 키를 완전히 뗐을 때만 래피드 트리거가 종료됩니다.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>비활성화하면 키를 떼어 축이 트리거 지점을 넘어 올라올 때 래피드 트리거가 종료됩니다.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>트리거에 필요한 키 누름 시간을 설정합니다.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>전체 키 캘리브레이션을 사용하는 경우 모든 키를 눌러 캘리브레이션을 완료하세요.</translation>
    </message>
    <message>
        <source>1.Click the "Start calibration" button;</source>
        <translation>1."캘리브레이션 시작" 버튼을 클릭합니다.</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2.캘리브레이션할 키를 누릅니다(바닥까지 끝까지 누르기).</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3.해당 키가 선택 상태로 바뀔 때까지 기다리면 키 캘리브레이션이 완료됩니다.</translation>
    </message>
    <message>
        <source>4.Click the "Stop calibration" button.</source>
        <translation>4."캘리브레이션 중지" 버튼을 클릭합니다.</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Win 잠금 사용 시:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows 키 비활성화</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB 비활성화</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB 비활성화</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4 비활성화</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>조명 절전 모드:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>키보드 절전 모드:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>절전 안 함</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>키보드 속성</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>현재 프로필 초기화</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>이동 거리 추적</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>누르기 및 떼기 감도</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>래피드 트리거</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>리셋 감도</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>디바운스</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>복귀 속도</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>키 캘리브레이션 모드</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>캘리브레이션 시작</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>누르기</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>떼기</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>키를 누르고 떼는 방식에 맞춰 트리거 스트로크와 리셋 스트로크를 조정할 수 있습니다.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>래피드 트리거의 누르기(트리거)와 떼기(리셋) 스트로크 값을 각각 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>전체 키 캘리브레이션</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>키 캘리브레이션</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>캘리브레이션 중지</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>단일 키</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>길게 누르기</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>홀드 시간</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>고급 키가 없습니다</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>이 키에는 두 가지 기능이 있습니다: 길게 누를 때의 기능과 클릭할 때의 기능입니다.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>이 키를 클릭하면 연속 트리거를 켜거나 끕니다.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>고급 키 설정이 완료되면</translation>
    </message>
    <message>
        <source>Failed to read senior keys</source>
        <translation>고급 키를 읽지 못했습니다</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>고급 키 개수가 최대치에 도달했습니다</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>고급 키 생성에 실패했습니다</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>고급 키를 생성했습니다</translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>고급 키 삭제에 실패했습니다</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>고급 키를 삭제했습니다</translation>
    </message>
    <message>
        <source>Save senior keys failed</source>
        <translation>고급 키 저장에 실패했습니다</translation>
    </message>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration;</source>
        <translation>"단일 키"를 선택한 경우 키를 클릭하기만 하면 키 설정이 완료됩니다.</translation>
    </message>
    <message>
        <source>When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>"조합 키"를 선택한 경우 조합 키를 하나 이상, 다른 키를 하나 선택해야 조합 키 입력이 완료됩니다(예: L_Shift+A 또는 L_Shift+L_Ctrl+A).</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>하나의 키로 네 가지 기능을 사용할 수 있습니다: 누르는 깊이 4단계에 따라 1~4개의 기능을 할당할 수 있습니다.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>KEY1과 KEY2가 모두 트리거되면 먼저 트리거된 키가 해제됩니다.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1과 KEY2가 모두 트리거된 경우 KEY2가 먼저 트리거되었다면 KEY2가 해제됩니다. 그 외에는 KEY1과 KEY2가 정상적으로 트리거됩니다.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1과 KEY2가 모두 트리거된 경우 KEY1이 먼저 트리거되었다면 KEY1이 해제됩니다. 그 외에는 KEY1과 KEY2가 정상적으로 트리거됩니다.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>KEY1과 KEY2가 모두 트리거되면 KEY1과 KEY2의 트리거가 모두 해제됩니다.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>오른쪽 키 미리 보기에서 키 2개를 선택해 Snap Tap을 지정하세요.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap은 선택한 두 키를 감시하고 설정에 따라 작동시킵니다.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>현재 키보드의 모든 키</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>Snap Tap 설정이 완료되면</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>설정된 Snap Tap이 없습니다</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>장치에 저장</translation>
    </message>
    <message>
        <source>KEY1</source>
        <translation>KEY1</translation>
    </message>
    <message>
        <source>KEY2</source>
        <translation>KEY2</translation>
    </message>
    <message>
        <source>Failed to read snap tap configuration</source>
        <translation>Snap Tap 설정을 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Modify snap tap failed</source>
        <translation>Snap Tap 수정에 실패했습니다</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Snap Tap 개수가 최대치에 도달했습니다</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Snap Tap 생성에 실패했습니다</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap을 생성했습니다</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Snap Tap 삭제에 실패했습니다</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap을 삭제했습니다</translation>
    </message>
    <message>
        <source>Failed to switch QMRX function, please try again</source>
        <translation>QMRX 기능을 전환하지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Open QMRX function</source>
        <translation>QMRX 기능 켜기</translation>
    </message>
    <message>
        <source>Close QMRX function</source>
        <translation>QMRX 기능 끄기</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>DKS 동작의 트리거 지점</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>새 버전의 앱이 있습니다. 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>다운로드 진행률:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>현재 버전을 건너뛰면 이 버전에 대한 업데이트 알림이 더 이상 표시되지 않습니다</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>서버에 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>새 버전의 앱을 다운로드하지 못했습니다</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>새 버전을 다운로드했습니다. 지금 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to start the upgrade program</source>
        <translation>업그레이드 프로그램을 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>펌웨어 업데이트 중에는 장치를 분리하지 마세요!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>업데이트가 완료되었습니다</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>업데이트에 실패했습니다</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>제품명:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>업데이트 진행률:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>현재 버전:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>새 버전:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>No keyboard settings tool was found (looked for %1)</source>
        <translation>키보드 설정 도구를 찾을 수 없습니다(찾은 항목: %1)</translation>
    </message>
    <message>
        <source>The keyboard settings tool %1 could not be started</source>
        <translation>키보드 설정 도구 %1을(를) 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>No sound server was found: the music keys stay dark</source>
        <translation>사운드 서버를 찾을 수 없습니다: 음악 키가 꺼진 상태로 유지됩니다</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>한/영</translation>
    </message>
    <message>
        <source>K14</source>
        <translation>K14</translation>
    </message>
    <message>
        <source>K45</source>
        <translation>K45</translation>
    </message>
    <message>
        <source>K56</source>
        <translation>K56</translation>
    </message>
    <message>
        <source>K131</source>
        <translation>K131</translation>
    </message>
    <message>
        <source>K132</source>
        <translation>K132</translation>
    </message>
    <message>
        <source>K133</source>
        <translation>K133</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>UpdateFirmwareInfoItem</source>
        <translation>UpdateFirmwareInfoItem</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>제품명:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>현재 버전:</translation>
    </message>
    <message>
        <source>Default LikeName</source>
        <translation>Default LikeName</translation>
    </message>
    <message>
        <source>V1.00.00</source>
        <translation>V1.00.00</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>업데이트 진행률:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>새 버전:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>V1.00.11</source>
        <translation>V1.00.11</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>keyColorRgbFrameItem</name>
    <message>
        <source>keyColorRgbFrameItem</source>
        <translation>keyColorRgbFrameItem</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>keySelectFrame</source>
        <translation>keySelectFrame</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>리매핑할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>keyboardImageFrameItem</name>
    <message>
        <source>keyboardImageFrameItem</source>
        <translation>keyboardImageFrameItem</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>이름 변경</translation>
    </message>
</context>
</TS>
