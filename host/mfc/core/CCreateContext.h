#pragma once
// What a frame passes down while it creates its client: the view class to
// create, the view that was there before, the frame itself.
class CDocument;
class CFrameWnd;
class CView;
struct CRuntimeClass;

class CCreateContext {
public:
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};
